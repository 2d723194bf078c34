// TRadioButtons: items of which exactly one is on; the word is its index,
// and moving the cursor moves the choice with it.
#pragma once
#include "tv/dialogs/Cluster.h"

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) const override;
  void Press(int item) override;
  void MovedTo(int item) override;
  using TView::GetData;
  using TView::SetData;
  void SetData(const void* rec) override;
  uint32_t StreamType() const override { return 16; }
};
