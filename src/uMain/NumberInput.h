#pragma once
#include <QString>

namespace umain {

// Reads a number typed by the user: a decimal comma or point whatever the
// locale, optional sign and exponent, blanks and control characters around it
// ignored. Thousands separators, "inf", "nan", hexadecimal and values beyond
// the range of a double fail, so no infinity or NaN ever reaches a record.
bool ParseNumber(const QString& text, double& value);

}  // namespace umain
