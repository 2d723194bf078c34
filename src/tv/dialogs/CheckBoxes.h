// TCheckBoxes: items that are each on or off; item k is bit k of the word.
#pragma once
#include "tv/dialogs/Cluster.h"

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) const override;
  void Press(int item) override;
  uint32_t StreamType() const override { return 15; }
};
