// The dialog that offers a word not found in the dictionary: add it, skip
// it, skip it for the rest of the run, replace it, or stop the check.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TDialog;

enum class TSpellOutcome : uint8_t { Add, Skip, SkipAll, Cancel, Replace };

struct TSpellAnswer {
  TSpellOutcome Outcome = TSpellOutcome::Skip;
  std::string NewText;  // for Replace
};

// The dialog's own commands (Skip is cmCancel, so Esc and the close box skip).
constexpr uint16_t cmSpellAdd = 7100;
constexpr uint16_t cmSpellSkipAll = 7101;
constexpr uint16_t cmSpellReplace = 7102;
constexpr uint16_t cmSpellStop = 7103;

// Longest text the word field holds.
constexpr int SpellWordFieldMax = 42;

// What the dialog shows besides the word and the count.
struct TSpellDialogInfo {
  std::string Language;                  // after "Language:"
  std::vector<std::string> Suggestions;  // offered beside the field; none, no arrow
};

// The dialog for word w with the dictionary's word count, in screen
// coordinates, not yet run.
std::unique_ptr<TDialog> NewSpellDialog(std::string_view w, int count,
                                        const TSpellDialogInfo& info = {});
// Runs that dialog modally in the application, with the language and the
// suggestions of the basic dictionaries in use.
TSpellAnswer RunSpellDialog(std::string_view w, int count);
