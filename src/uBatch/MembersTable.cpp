#include "MembersTable.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "Catalogue.h"
#include "Csv.h"
#include "DecimalText.h"
#include "NumFormat.h"
#include "TableText.h"
#include "Validation.h"

namespace ubatch {
namespace {

enum EColumn : std::size_t {
  kElement,
  kFamily,
  kSection,
  kH,
  kB,
  kTw,
  kTf,
  kR,
  kGrade,
  kGammaM0,
  kGammaM1,
  kEta,
  kChecks,
  kLcrY,
  kLcrZ,
  kLLT,
  kC1,
  kPsiY,
  kPsiZ,
  kPsiLT,
  kCase,
  kNEd,
  kMyEd,
  kMzEd,
  kVyEd,
  kVzEd,
  kColumnCount
};

constexpr std::array<std::string_view, kColumnCount> kNames = {
    "element", "family",  "section", "h",      "b",    "tw",   "tf",   "r",   "grade",
    "gammaM0", "gammaM1", "eta",     "checks", "LcrY", "LcrZ", "LLT",  "C1",  "psiY",
    "psiZ",    "psiLT",   "case",    "NEd",    "MyEd", "MzEd", "VyEd", "VzEd"};

constexpr std::array<EColumn, 8> kRequired = {kElement, kSection, kGrade, kNEd,
                                              kMyEd,    kMzEd,    kVyEd,  kVzEd};

constexpr std::size_t kNone = std::string_view::npos;

// A row that cannot become a check request; the message is UTF-8.
struct EBadRow {
  std::string Message;
};

class TRowReader {
 public:
  TRowReader(const TCsvRecord& record, const std::array<std::size_t, kColumnCount>& at,
             char decimalMark)
      : record_(record), at_(at), decimalMark_(decimalMark) {}

  std::string_view Cell(EColumn c) const {
    const std::size_t p = at_[c];
    return p < record_.Fields.size() ? TrimField(record_.Fields[p]) : std::string_view{};
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw EBadRow{"Redak " + std::to_string(record_.Line) + ": " + message};
  }
  [[noreturn]] void Fail(EColumn c, const std::string& message) const {
    throw EBadRow{"Redak " + std::to_string(record_.Line) + ", stupac " + std::string(kNames[c]) +
                  ": " + message};
  }

  std::optional<double> Number(EColumn c) const {
    const std::string_view s = Cell(c);
    if (s.empty()) return std::nullopt;
    double v = 0;
    switch (ParseTableNumber(s, decimalMark_, v)) {
      case TTableNumber::Read:
        return v;
      case TTableNumber::OtherMark:
        Fail(c, OtherMarkMessage(s));
      case TTableNumber::NotANumber:
        break;
    }
    Fail(c, "neispravan broj „" + std::string(s) + "“.");
  }

  // The decimal mark follows the separator, so "1.250" in a semicolon file
  // is a thousands separator, not 1,25.
  std::string OtherMarkMessage(std::string_view s) const {
    if (decimalMark_ == ',')
      return "„" + std::string(s) +
             "“ sadrži točku; u tablici odvojenoj točkom-zarezom decimalni je znak zarez, a "
             "znak za tisuće se ne piše.";
    return "„" + std::string(s) +
           "“ sadrži zarez; u tablici odvojenoj zarezom ili tabulatorom decimalni je znak "
           "točka, a znak za tisuće se ne piše.";
  }

  std::string Text(EColumn c) const {
    std::string out;
    if (!Utf8ToCp1250Exact(Cell(c), out))
      Fail(c, "tekst „" + std::string(Cell(c)) + "“ sadrži znak izvan kodne stranice 1250.");
    return out;
  }

  bool Flag(EColumn c, bool fallback) const {
    const std::string_view s = Cell(c);
    if (s.empty()) return fallback;
    for (const std::string_view yes : {"1", "da", "true", "yes", "x"})
      if (SameName(s, yes)) return true;
    for (const std::string_view no : {"0", "ne", "false", "no"})
      if (SameName(s, no)) return false;
    Fail(c, "očekuje se da ili ne, a ne „" + std::string(s) + "“.");
  }

 private:
  const TCsvRecord& record_;
  const std::array<std::size_t, kColumnCount>& at_;
  char decimalMark_;
};

std::string Compact(std::string_view s) {
  std::string out;
  for (const char c : s)
    if (c != ' ') out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
  return out;
}

// A family's catalogue entries by their name and by their size alone ("IPE300",
// "300"), as typed without blanks in any case; the first entry of the
// catalogue's order wins. Made once, so a row finds its section at once.
const std::unordered_map<std::string, int>& CatalogueIndex(std::uint8_t family) {
  static const auto index = [] {
    std::array<std::unordered_map<std::string, int>, usteel::kWelded> families;
    for (std::uint8_t f = 0; f < usteel::kWelded; ++f) {
      const std::size_t prefix = Compact(usteel::ProfileTypeName(f)).size();
      usteel::TProfDim dim;
      for (int i = 0; i < usteel::ProfileCount(f); ++i) {
        usteel::GetProfile(f, i, dim);
        const std::string name = Compact(dim.Name);
        families[f].try_emplace(name, i);
        families[f].try_emplace(name.substr(prefix), i);
      }
    }
    return families;
  }();
  return index.at(family);
}

// Family by its name, or from the start of the section name when left empty.
std::uint8_t ReadFamily(const TRowReader& row) {
  struct TFamilyName {
    std::string Name, Compacted;
  };
  static const auto names = [] {
    std::array<TFamilyName, usteel::kWelded + 1> n;
    for (std::uint8_t f = 0; f <= usteel::kWelded; ++f)
      n[f] = {usteel::ProfileTypeName(f), Compact(usteel::ProfileTypeName(f))};
    return n;
  }();
  const std::string_view family = row.Cell(kFamily);
  const std::string section = family.empty() ? Compact(row.Cell(kSection)) : std::string();
  for (std::uint8_t f = 0; f <= usteel::kWelded; ++f) {
    if (family.empty() ? section.starts_with(names[f].Compacted) : SameName(family, names[f].Name))
      return f;
  }
  if (family.empty()) row.Fail(kFamily, "nije zadan, a ne vidi se ni iz presjeka.");
  row.Fail(kFamily, "nepoznata vrsta profila „" + std::string(family) + "“.");
}

void ReadSection(const TRowReader& row, usteel::TInput& in) {
  in.ProfileType = ReadFamily(row);
  const std::array<std::pair<EColumn, double*>, 5> dims = {
      {{kH, &in.h}, {kB, &in.b}, {kTw, &in.tw}, {kTf, &in.tf}, {kR, &in.r}}};
  if (in.ProfileType == usteel::kWelded) {
    for (const auto& [c, field] : dims) {
      if (c == kR) continue;
      const std::optional<double> v = row.Number(c);
      if (!v) row.Fail(c, "zavareni presjek treba sve dimenzije.");
      *field = *v;
    }
    in.r = 0;
    in.SectionName = usteel::WeldedSectionName(in.h, in.b, in.tw, in.tf);
  } else {
    const auto& index = CatalogueIndex(in.ProfileType);
    const auto entry = index.find(Compact(row.Cell(kSection)));
    if (entry == index.end())
      row.Fail(kSection, "„" + std::string(row.Cell(kSection)) + "“ nije u katalogu " +
                             usteel::ProfileTypeName(in.ProfileType) + ".");
    usteel::TProfDim dim;
    usteel::GetProfile(in.ProfileType, entry->second, dim);
    usteel::TakeProfile(dim, in);
    // Dimensions typed beside a catalogue name must be the catalogue's.
    for (const auto& [c, field] : dims) {
      const std::optional<double> v = row.Number(c);
      if (v && std::fabs(*v - *field) > 1e-9)
        row.Fail(c, platform::FormatGeneral(*v) + " se ne slaže s katalogom (" +
                        platform::FormatGeneral(*field) + ").");
    }
  }
  if (!(2 * in.tf < in.h && in.b > in.tw && in.tw > 0 && in.tf > 0))
    row.Fail("Neispravne dimenzije presjeka (mora biti h > 2tf, b > tw, tw > 0, tf > 0).");
}

// The element a row belongs to, read before anything else so that a fault
// further on can be laid at its door.
std::string ReadElement(const TRowReader& row) {
  std::string element = row.Text(kElement);
  if (element.empty()) row.Fail(kElement, "nije zadan.");
  return element;
}

// A value beyond the fields of the row.
void RefuseExtraFields(const TRowReader& row, const TCsvRecord& record, std::size_t width) {
  for (std::size_t i = width; i < record.Fields.size(); ++i)
    if (!TrimField(record.Fields[i]).empty())
      row.Fail("više polja (" + std::to_string(record.Fields.size()) + ") nego u zaglavlju (" +
               std::to_string(width) + ").");
}

// The column of a field the engine's rules name, or none for the member
// model, which the table does not hold.
std::optional<EColumn> ColumnOf(usteel::TInputField field) {
  using F = usteel::TInputField;
  constexpr std::array<std::pair<F, EColumn>, 22> columns = {{
      {F::ProfileType, kFamily},
      {F::h, kH},
      {F::b, kB},
      {F::tw, kTw},
      {F::tf, kTf},
      {F::r, kR},
      {F::Grade, kGrade},
      {F::GammaM0, kGammaM0},
      {F::GammaM1, kGammaM1},
      {F::Eta, kEta},
      {F::NEd, kNEd},
      {F::MyEd, kMyEd},
      {F::MzEd, kMzEd},
      {F::VyEd, kVyEd},
      {F::VzEd, kVzEd},
      {F::LcrY, kLcrY},
      {F::LcrZ, kLcrZ},
      {F::LLT, kLLT},
      {F::C1, kC1},
      {F::PsiY, kPsiY},
      {F::PsiZ, kPsiZ},
      {F::PsiLT, kPsiLT},
  }};
  for (const auto& [f, c] : columns)
    if (f == field) return c;
  return std::nullopt;
}

// Every rule the window applies (lengths, ψ, ranges), with its own UTF-8
// message, so that a refused row never reaches the check.
void ApplyInputRules(const TRowReader& row, const usteel::TInput& in) {
  try {
    usteel::ValidateInput(in);
  } catch (const usteel::EInvalidInput& e) {
    if (const auto c = ColumnOf(e.Field())) row.Fail(*c, e.what());
    row.Fail(e.what());
  }
}

// The window's strict reader, row by row; the defaults are the window's.
TMemberCase ReadRow(const TRowReader& row, std::size_t line, std::string element) {
  TMemberCase mc;
  mc.Line = line;
  usteel::TInput& in = mc.Input;
  in.Element = std::move(element);
  mc.Name = row.Text(kCase);
  ReadSection(row, in);

  const std::string_view grade = row.Cell(kGrade);
  for (const std::string_view g : usteel::kSteelGrades)
    if (SameName(grade, g)) in.Grade = std::string(g);
  if (in.Grade.empty()) row.Fail(kGrade, "nepoznat čelik „" + std::string(grade) + "“.");

  in.GammaM0 = row.Number(kGammaM0).value_or(1.0);
  in.GammaM1 = row.Number(kGammaM1).value_or(1.0);
  in.Eta = row.Number(kEta).value_or(1.2);
  in.NEd = row.Number(kNEd).value_or(0.0);
  in.MyEd = row.Number(kMyEd).value_or(0.0);
  in.MzEd = row.Number(kMzEd).value_or(0.0);
  in.VyEd = row.Number(kVyEd).value_or(0.0);
  in.VzEd = row.Number(kVzEd).value_or(0.0);
  in.MemberChecks = row.Flag(kChecks, true);
  if (in.MemberChecks) {
    in.LcrY = row.Number(kLcrY).value_or(0.0);
    in.LcrZ = row.Number(kLcrZ).value_or(0.0);
    in.LLT = row.Number(kLLT).value_or(0.0);
    in.C1 = row.Number(kC1).value_or(1.0);
    in.PsiY = row.Number(kPsiY).value_or(1.0);
    in.PsiZ = row.Number(kPsiZ).value_or(1.0);
    in.PsiLT = row.Number(kPsiLT).value_or(1.0);
  }
  usteel::NormalizeMemberData(in);
  if (!(in.GammaM0 > 0 && in.GammaM1 > 0 && in.Eta > 0))
    row.Fail("Parcijalni koeficijenti i eta moraju biti veći od 0.");
  ApplyInputRules(row, in);
  return mc;
}

// The first column in which two rows of one element differ in what they share.
std::optional<EColumn> MemberDataDiffers(const TMemberData& a, const TMemberData& b) {
  const std::array<std::pair<EColumn, bool>, 15> same = {{
      {kFamily, a.ProfileType == b.ProfileType},
      {kSection, a.SectionName == b.SectionName},
      {kH, a.h == b.h},
      {kB, a.b == b.b},
      {kTw, a.tw == b.tw},
      {kTf, a.tf == b.tf},
      {kR, a.r == b.r},
      {kGrade, a.Grade == b.Grade},
      {kGammaM0, a.GammaM0 == b.GammaM0},
      {kGammaM1, a.GammaM1 == b.GammaM1},
      {kEta, a.Eta == b.Eta},
      {kChecks, a.MemberChecks == b.MemberChecks},
      {kLcrY, a.LcrY == b.LcrY},
      {kLcrZ, a.LcrZ == b.LcrZ},
      {kLLT, a.LLT == b.LLT},
  }};
  for (const auto& [c, equal] : same)
    if (!equal) return c;
  return std::nullopt;
}

std::array<std::size_t, kColumnCount> ReadHeader(const TCsvRecord& header) {
  std::array<std::size_t, kColumnCount> at{};
  at.fill(kNone);
  for (std::size_t i = 0; i < header.Fields.size(); ++i) {
    const std::string_view cell = TrimField(header.Fields[i]);
    if (cell.empty()) continue;
    std::size_t c = 0;
    while (c < kColumnCount && !SameName(cell, kNames[c])) ++c;
    if (c == kColumnCount)
      throw ECsvError(header.Line, "nepoznat stupac „" + std::string(cell) + "“.");
    if (at[c] != kNone)
      throw ECsvError(header.Line, "stupac „" + std::string(kNames[c]) + "“ se ponavlja.");
    at[c] = i;
  }
  for (const EColumn c : kRequired)
    if (at[c] == kNone)
      throw ECsvError(header.Line, "nedostaje stupac „" + std::string(kNames[c]) + "“.");
  return at;
}

// The element of a row, added in order of first appearance.
TMember& MemberOf(TMembersTable& table, std::map<std::string, std::size_t>& byElement,
                  const std::string& element) {
  const auto [it, added] = byElement.try_emplace(element, table.Members.size());
  if (added) table.Members.push_back({element, {}, {}});
  return table.Members[it->second];
}

}  // namespace

// TMemberRowReader holds one position per column.
static_assert(kColumnCount == 26);

TMemberData MemberDataOf(const usteel::TInput& in) {
  return {in.ProfileType, in.SectionName, in.h,       in.b,       in.tw,  in.tf,
          in.r,           in.Grade,       in.GammaM0, in.GammaM1, in.Eta, in.MemberChecks,
          in.LcrY,        in.LcrZ,        in.LLT};
}

TMemberRowReader::TMemberRowReader(const TCsvRecord& header, char separator)
    : at_(ReadHeader(header)),
      width_(header.Fields.size()),
      decimalMark_(DecimalMarkOf(separator)) {}

bool TMemberRowReader::Read(const TCsvRecord& record, TMemberCase& mc, TBadRow& bad) const {
  const TRowReader row(record, at_, decimalMark_);
  std::string element;
  try {
    element = ReadElement(row);
    RefuseExtraFields(row, record, width_);
    mc = ReadRow(row, record.Line, element);
    return true;
  } catch (const EBadRow& e) {
    bad = {record.Line, e.Message, std::move(element)};
    return false;
  }
}

std::optional<std::string> TMemberRowReader::Disagreement(std::size_t line, const TMemberData& row,
                                                          std::size_t firstLine,
                                                          const TMemberData& first) {
  const auto c = MemberDataDiffers(first, row);
  if (!c) return std::nullopt;
  return "Redak " + std::to_string(line) + ", stupac " + std::string(kNames[*c]) +
         ": podatak se razlikuje od retka " + std::to_string(firstLine) + " istog elementa.";
}

TMembersTable ReadMembersTable(std::string_view text) {
  const TCsvTable csv = ReadCsv(text);
  if (csv.Records.empty()) throw ECsvError(1, "datoteka je prazna.");
  const TMemberRowReader reader(csv.Records[0], csv.Separator);
  if (csv.Records.size() == 1) throw ECsvError(csv.Records[0].Line, kHeaderAloneMessage);

  TMembersTable table;
  table.Separator = csv.Separator;
  std::map<std::string, std::size_t> byElement;
  for (std::size_t r = 1; r < csv.Records.size(); ++r) {
    const TCsvRecord& record = csv.Records[r];
    TMemberCase mc;
    TBadRow bad;
    if (reader.Read(record, mc, bad)) {
      TMember& member = MemberOf(table, byElement, mc.Input.Element);
      if (member.Cases.empty()) {
        member.Cases.push_back(std::move(mc));
        continue;
      }
      const TMemberCase& first = member.Cases.front();
      auto disagreement = TMemberRowReader::Disagreement(record.Line, MemberDataOf(mc.Input),
                                                         first.Line, MemberDataOf(first.Input));
      if (!disagreement) {
        member.Cases.push_back(std::move(mc));
        continue;
      }
      bad = {record.Line, std::move(*disagreement), mc.Input.Element};
    }
    // Rows without a readable element name are one element of their own, so the
    // summary shows that something went unchecked.
    MemberOf(table, byElement, bad.Element).BadRows.push_back(bad);
    table.BadRows.push_back(std::move(bad));
  }
  return table;
}

}  // namespace ubatch
