#include "NumFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "FpFaults.h"

namespace platform {
namespace {

char gSeparator = ',';

void RequireFinite(double value) {
  if (!std::isfinite(value)) throw EMathError("Broj za ispis nije konačan (beskonačnost ili NaN).");
}

// Adds one to a string of decimal digits.
void IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

char DecimalSeparator() { return gSeparator; }
void SetDecimalSeparator(char separator) { gSeparator = separator; }

std::string FormatFixed(double value, int decimals) {
  RequireFinite(value);
  if (decimals < 0) decimals = 0;
  const double mag = std::fabs(value);
  char buf[40];
  // d.ddddddddddddddddde+XX: the magnitude correctly rounded to 18 digits.
  const auto res = std::to_chars(buf, buf + sizeof buf - 1, mag, std::chars_format::scientific, 17);
  *res.ptr = '\0';
  std::string sig;
  sig.push_back(buf[0]);
  sig.append(buf + 2, 17);
  const int exp10 = std::atoi(buf + 20);

  // N = magnitude * 10^decimals, as digits, cut after the units digit.
  const long keep = static_cast<long>(exp10) + 1 + decimals;
  std::string digits;
  bool roundUp = false;
  if (keep > 0) {
    for (long k = 0; k < keep; ++k)
      digits.push_back(k < static_cast<long>(sig.size()) ? sig[static_cast<std::size_t>(k)] : '0');
    roundUp = keep < static_cast<long>(sig.size()) && sig[static_cast<std::size_t>(keep)] >= '5';
  } else {
    digits = "0";
    roundUp = keep == 0 && sig[0] >= '5';
  }
  if (roundUp) IncrementDigits(digits);
  std::size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? std::string("0") : digits.substr(first);
  const bool isZero = digits == "0";
  if (digits.size() < static_cast<std::size_t>(decimals) + 1)
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');

  std::string out;
  if (value < 0 && !isZero) out.push_back('-');
  out.append(digits, 0, digits.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) {
    out.push_back(gSeparator);
    out.append(digits, digits.size() - static_cast<std::size_t>(decimals), std::string::npos);
  }
  return out;
}

std::string FormatMaxDecimals(double value, int maxDecimals) {
  std::string out = FormatFixed(value, maxDecimals);
  if (maxDecimals > 0) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == gSeparator) out.pop_back();
    if (out == "-0") out = "0";
  }
  return out;
}

std::string FormatGeneral(double value) {
  RequireFinite(value);
  // to_chars, unlike printf, ignores the C locale that Qt sets from the system.
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, value == 0 ? 0.0 : value,
                                 std::chars_format::general, 15);
  std::string out(buf, res.ptr);
  for (char& c : out)
    if (c == '.') c = gSeparator;
  return out;
}

std::string LocalDateText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d.", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900);
  return buf;
}

}  // namespace platform
