#pragma once

#include <string>

#include "calc_request.h"
#include "severance_reading.h"

// A note on how an entry was read, as a warning of lohmira-calc: it names the
// option as `spelling` spells it, says how the text reads and how to write it.
// Warnings are English in every language.
std::string DescribeNote(const ReadingNote& note, OptionSpelling spelling);
