#pragma once

#include <string>
#include <vector>

#include "severance_reading.h"

// The notes on one entry's reading. The values themselves are read elsewhere,
// by the very rules these notes describe.

// An amount or the years of service, read with `decimals` decimals.
void NoteOnNumber(SeveranceEntry entry, const std::string& text, int decimals,
                  std::vector<ReadingNote>& notes);

// A birth date with at least three parts, as the tokenizer split it.
void NoteOnBirthDate(const std::string& text, const std::vector<std::string>& parts,
                     std::vector<ReadingNote>& notes);
