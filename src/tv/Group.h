// TGroup: a view made of subviews, which it owns. Subviews are kept back to
// front; the order of insertion is also the order of Tab.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "tv/View.h"

// How SetCurrent treats the views: a modal view enters without taking the
// selection from the view behind it (its window stays active), and leaves
// without selecting that view anew.
enum class TSelectMode : uint8_t { Normal, Enter, Leave };

// Phases of focused events (pre-process, focused view, post-process).
enum class TPhase : uint8_t { Focused, PreProcess, PostProcess };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  TGroup* AsGroup() override { return this; }
  const TGroup* AsGroup() const override { return this; }
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // A group hears a focus change when one of its views does; a group that
  // acts on one itself says so.
  bool HearsFocusChanges() const override;
  void SetState(uint16_t state, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;
  bool Valid(uint16_t command) override;
  uint16_t Execute() override;
  void EndModal(uint16_t command) override;
  size_t DataSize() override;
  using TView::GetData;
  using TView::SetData;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  void Awaken() override;

  // Inserts in front of all subviews (or behind `target`'s front side: in
  // front of target when given). A selectable view is selected.
  void Insert(std::unique_ptr<TView> view);
  template <class T>
  T* Insert(std::unique_ptr<T> view) {
    T* p = view.get();
    Insert(std::unique_ptr<TView>(std::move(view)));
    return p;
  }
  template <class T, class... Args>
  T* Make(Args&&... args) {
    return Insert(std::make_unique<T>(std::forward<Args>(args)...));
  }
  void InsertBefore(std::unique_ptr<TView> view, TView* target);  // target: in front of it
  // Takes a subview out and hands its ownership back.
  std::unique_ptr<TView> Remove(TView* view);
  void Delete(TView* view) { Remove(view); }
  // Runs `view` modally inside this group; it is inserted for the run when
  // it has no owner and taken out again after.
  uint16_t ExecView(TView* view);

  void SetCurrent(TView* view, TSelectMode mode = TSelectMode::Normal);
  void SelectNext(bool forwards);
  bool FocusNext(bool forwards);
  void MoveToFront(TView* view);
  void MoveToBack(TView* view);
  void PutInFrontOf(TView* view, TView* target);  // view in front of target

  TView* FirstThat(const std::function<bool(TView*)>& test) const;  // front to back
  void ForEach(const std::function<void(TView*)>& action) const;    // back to front
  TView* FirstMatch(uint16_t state, uint16_t options) const;
  size_t IndexOf(const TView* view) const;  // SIZE_MAX when not a subview
  TView* At(size_t index) const { return Subviews[index].get(); }
  size_t Count() const { return Subviews.size(); }
  TView* Front() const { return Subviews.empty() ? nullptr : Subviews.back().get(); }
  TView* Back() const { return Subviews.empty() ? nullptr : Subviews.front().get(); }

  uint32_t StreamType() const override { return 5; }
  void Store(TStream& s) const override;
  void LoadGroup(TStream& s);  // reads the group part after the view part

  TView* Current = nullptr;
  uint16_t EndState = 0;
  TPhase Phase = TPhase::Focused;
  std::vector<std::unique_ptr<TView>> Subviews;

 protected:
  friend class TView;
  void DrawSubviews();
  // Hands an event to a subview that is still one (`member`: known to be).
  bool ForwardFocused(TView* view, TEvent& event, bool member = false);
  // Changes with every insertion and removal: a list of subviews taken
  // earlier still holds only subviews while it is unchanged.
  uint64_t Membership = 0;
  // Whether no subview hears focus changes. Only a view that hears coming in
  // (here or below) can make a known "none" wrong; everything else asks anew.
  bool NoneHearsFocus() const;
  void FocusHearerCame();
  mutable bool KnownDeafToFocus = false;
};
