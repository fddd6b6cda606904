/*
 * Maps a year to its pension-table row: 2006 gives row 2.
 */
#include "pension_tables.h"

namespace pension {

int RowOfYear(int year) {
    if (year < 2006) return 1;
    if (year >= 2040) return 36;
    return year - 2004;
}

}  // namespace pension
