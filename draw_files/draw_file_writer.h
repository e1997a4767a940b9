#pragma once

#include <string>

#include "draw_history/draw_store.h"

namespace zt {

// The whole history as a file of draws that spreadsheets and ReadDrawFile
// read alike: the header "date,n1,n2,n3,n4,n5,n6", then one line a draw in
// archive order with its ISO date and its numbers in stored order, LF line
// ends. The same history always gives the same bytes.
std::string DrawFileText(const DrawStore& history);

}  // namespace zt
