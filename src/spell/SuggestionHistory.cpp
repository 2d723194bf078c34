/*
 * Feeds the history drop-down from the arrow's own list of suggestions.
 */
#include "spell/SuggestionHistory.h"

#include "tv/dialogs/HistoryWindow.h"
#include "tv/dialogs/InputLine.h"

TSuggestionHistory::TSuggestionHistory(const TRect& bounds, TInputLine* link,
                                       std::vector<std::string> suggestions)
    : THistory(bounds, link, 0), Suggestions(std::move(suggestions)) {}

std::unique_ptr<THistoryWindow> TSuggestionHistory::InitHistoryWindow(const TRect& bounds) {
  auto w = std::make_unique<THistoryWindow>(bounds, Suggestions);
  // The list takes over the help context of the field it serves; without a linked field it has
  // none.
  w->HelpCtx = Link ? Link->HelpCtx : hcNoContext;
  return w;
}
