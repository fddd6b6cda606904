#pragma once

#include <span>
#include <string>
#include <string_view>

// The lists a severance calculation chooses from, one table each: the dialog's
// list items, lohmira-calc's spellings, how its JSON writes a choice, and which
// item an input not given takes. The dialog, the option reader, the help and
// the JSON writer all read these tables.

// One choice of a list.
struct ListItem {
    std::string_view dialogText;     // as the dialog's list shows it
    std::string_view spelling;       // lohmira-calc's main spelling, the one it writes
    std::string_view otherSpelling;  // another spelling it takes ("keine", "ja"); may be empty
    // The typed value: the year, the tax class 1 to 6, the church-tax percent,
    // 1 or 0 for yes or no, full taxation, private health insurance.
    int value;
};

// How the JSON output writes a choice: as its value, as true or false for the
// values 1 and 0, or as its main spelling.
enum class ListJson { Number, Boolean, Spelling };

struct InputList {
    std::string_view name;     // the option, without dashes; also a key of a --jsonl line
    std::string_view jsonKey;  // the key the JSON output writes the choice under
    ListJson json;
    std::span<const ListItem> items;
    // The item an input not given takes; -1: none, a rule decides instead.
    int defaultIndex;
};

extern const InputList kYearList;       // 2002 to 2026; default the newest
extern const InputList kTaxClassList;   // I to VI; default I
extern const InputList kChurchList;     // keine, 8 %, 9 %; default keine
extern const InputList kSocialList;     // Ja, Nein (liable to social insurance); default Nein
extern const InputList kMethodList;     // fifth (the one-fifth rule), full; default fifth
extern const InputList kHealthList;     // statutory, private; default statutory
extern const InputList kChildlessList;  // yes, no; default: by age and tax class

// The item at a list position; a position outside the list gives the first item,
// as a list without a selection counts.
const ListItem& ItemAt(const InputList& list, int position);

// The position of the item with this value, or -1.
int PositionOfValue(const InputList& list, int value);

// The item a spelling names, either spelling, in any case; nullptr for none.
const ListItem* ItemSpelled(const InputList& list, std::string_view text);

// The default item; nullptr for a list without one.
const ListItem* DefaultItem(const InputList& list);

// The spellings as messages and the help list them: "none, 8 or 9 (also keine,
// 8%, 9%)".
std::string AllowedSpellings(const InputList& list);

// The choice as the JSON output writes it: 2006, "I", 8, true, "fifth".
std::string JsonOfItem(const InputList& list, const ListItem& item);
