#include "WordBackend.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "AutomationBackend.h"
#include "DocumentOpener.h"
#include "DocxWriter.h"
#include "PrivateTemp.h"

namespace platform {

namespace {

using namespace docx;

// ---- names and arguments, as COM takes them: names in any case, numbers
// converted between integer, real and boolean.

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

[[noreturn]] void Fail(const std::string& message) {
  throw EAutomationError("Ugrađeni Word: " + message);
}

std::string Utf8(std::u16string_view text) {
  try {
    return std::filesystem::path(text).string();
  } catch (const std::exception&) {
    Fail("naziv datoteke nije ispravan tekst.");
  }
}

// One member call: its name for messages and its arguments.
class TArgs {
 public:
  TArgs(std::string_view kind, std::string_view member, const std::vector<TVariant>& args)
      : what_(std::string(kind) + "." + std::string(member)), args_(args) {}

  void Count(std::size_t min, std::size_t max) const {
    if (args_.size() < min || args_.size() > max)
      Fail(what_ + " očekuje " +
           (min == max ? std::to_string(min) : std::to_string(min) + " do " + std::to_string(max)) +
           " argumenata, a dobio je " + std::to_string(args_.size()) + ".");
  }
  bool Has(std::size_t i) const {
    return i < args_.size() && !std::holds_alternative<std::monostate>(args_[i]);
  }
  const TVariant& At(std::size_t i) const { return args_.at(i); }
  std::string What(std::size_t i) const {
    return "argument " + std::to_string(i + 1) + " od " + what_;
  }
  const std::string& Member() const { return what_; }

 private:
  std::string what_;
  const std::vector<TVariant>& args_;
};

double ToDouble(const TVariant& v, const std::string& what) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (const auto* d = std::get_if<double>(&v); d && std::isfinite(*d)) return *d;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? -1 : 0;  // VARIANT_TRUE
  Fail(what + " mora biti broj.");
}

std::int32_t ToInt(const TVariant& v, const std::string& what) {
  const double d = std::nearbyint(ToDouble(v, what));
  if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max())
    Fail(what + " je izvan raspona cijelih brojeva.");
  return static_cast<std::int32_t>(d);
}

bool ToBool(const TVariant& v, const std::string& what) {
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  return ToDouble(v, what) != 0;
}

std::u16string ToText(const TVariant& v, const std::string& what) {
  if (const auto* s = std::get_if<std::u16string>(&v)) return *s;
  Fail(what + " mora biti tekst.");
}

std::int32_t ToColor(const TVariant& v, const std::string& what) {
  const std::int32_t c = ToInt(v, what);
  if (c != kColorAutomatic && (c < 0 || c > 0xFFFFFF))
    Fail(what + ": boja " + std::to_string(c) + " nije podržana (samo RGB i automatska).");
  return c;
}

double ToPoints(const TVariant& v, const std::string& what, double min, double max) {
  const double d = ToDouble(v, what);
  if (d < min || d > max) Fail(what + ": vrijednost " + std::to_string(d) + " izvan je raspona.");
  return d;
}

TVariant Points(double value) { return value; }

// ---- the state behind the objects

// A collapsed insertion point. Stories never move: the body belongs to the
// document state, cells to tables whose rows are never resized.
struct TPos {
  TStory* Story = nullptr;
  std::size_t Block = 0;
  std::size_t Offset = 0;
  bool operator==(const TPos&) const = default;
};

struct TDocState {
  TDocument Model;
  TPos Sel{&Model.Body, 0, 0};
  TRunProps Pending;  // formatting of what is typed next

  TDocState() = default;
  TDocState(const TDocState&) = delete;
  TDocState& operator=(const TDocState&) = delete;
};
using TDocRef = std::shared_ptr<TDocState>;

struct TAppState {
  bool Visible = false;
  std::vector<TDocRef> Documents;
};

TParagraph& ParagraphAt(const TPos& pos) {
  TStory& story = *pos.Story;
  if (pos.Block >= story.size() || !std::holds_alternative<TParagraph>(story[pos.Block]))
    Fail("položaj više ne pokazuje na odlomak.");
  TParagraph& p = std::get<TParagraph>(story[pos.Block]);
  if (pos.Offset > ParagraphLength(p)) Fail("položaj je izvan odlomka.");
  return p;
}

// Splits the run under offset so that a run starts there; returns its index.
std::size_t SplitRunsAt(TParagraph& p, std::size_t offset) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < p.Runs.size(); ++i) {
    if (at == offset) return i;
    const std::size_t len = p.Runs[i].Picture ? 1 : p.Runs[i].Text.size();
    if (offset < at + len) {
      TRun tail = p.Runs[i];
      tail.Text = p.Runs[i].Text.substr(offset - at);
      p.Runs[i].Text.resize(offset - at);
      p.Runs.insert(p.Runs.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(tail));
      return i + 1;
    }
    at += len;
  }
  return p.Runs.size();
}

// Formatting that typing picks up at a position: that of the character
// before it, else of the paragraph's first run, else of its mark.
TRunProps PropsAt(const TPos& pos) {
  const TParagraph& p = ParagraphAt(pos);
  std::size_t at = 0;
  for (const auto& run : p.Runs) {
    at += run.Picture ? 1 : run.Text.size();
    if (pos.Offset > 0 && at >= pos.Offset) return run.Props;
  }
  return p.Runs.empty() ? p.MarkProps : p.Runs.front().Props;
}

void MoveTo(TDocState& d, const TPos& pos) {
  d.Pending = PropsAt(pos);
  d.Sel = pos;
}

TPos StoryStart(TStory& story) {
  if (auto* table = std::get_if<std::shared_ptr<TTable>>(&story.front()))
    return StoryStart((*table)->Rows.front().Cells.front().Blocks);
  return {&story, 0, 0};
}

TPos StoryEnd(TStory& story) {
  const std::size_t last = story.size() - 1;  // always a paragraph
  return {&story, last, ParagraphLength(std::get<TParagraph>(story[last]))};
}

void InsertRun(TDocState& d, TRun run) {
  TParagraph& p = ParagraphAt(d.Sel);
  const std::size_t i = SplitRunsAt(p, d.Sel.Offset);
  const std::size_t len = run.Picture ? 1 : run.Text.size();
  if (!run.Picture && i > 0 && !p.Runs[i - 1].Picture && p.Runs[i - 1].Props == run.Props)
    p.Runs[i - 1].Text += run.Text;
  else
    p.Runs.insert(p.Runs.begin() + static_cast<std::ptrdiff_t>(i), std::move(run));
  d.Sel.Offset += len;
}

// Splits the paragraph at pos; the second part becomes a new paragraph after
// it. Ending a heading at its end gives the style that follows it, Normal.
void SplitParagraph(const TPos& pos, const TRunProps& mark) {
  TParagraph& p = ParagraphAt(pos);
  const bool atEnd = pos.Offset == ParagraphLength(p);
  const std::size_t i = SplitRunsAt(p, pos.Offset);
  TParagraph next;
  if (!atEnd || p.Style == TStyleId::Normal) {
    next.Style = p.Style;
    next.Props = p.Props;
  }
  next.Runs.assign(std::make_move_iterator(p.Runs.begin() + static_cast<std::ptrdiff_t>(i)),
                   std::make_move_iterator(p.Runs.end()));
  p.Runs.erase(p.Runs.begin() + static_cast<std::ptrdiff_t>(i), p.Runs.end());
  p.MarkProps = mark;
  next.MarkProps = mark;
  pos.Story->insert(pos.Story->begin() + static_cast<std::ptrdiff_t>(pos.Block + 1),
                    std::move(next));
}

void TypeParagraph(TDocState& d) {
  SplitParagraph(d.Sel, d.Pending);
  d.Sel = {d.Sel.Story, d.Sel.Block + 1, 0};
}

void TypeText(TDocState& d, std::u16string_view text) {
  std::u16string piece;
  auto flush = [&] {
    if (piece.empty()) return;
    TRun run;
    run.Text = std::move(piece);
    run.Props = d.Pending;
    InsertRun(d, std::move(run));
    piece.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      flush();
      TypeParagraph(d);
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      piece += text[i];
    }
  }
  flush();
}

// Inserts a new table at pos, splitting its paragraph there when pos is
// inside it: the table always has a paragraph after it.
std::shared_ptr<TTable> AddTable(TDocState& d, const TPos& pos, std::size_t rows,
                                 std::size_t columns) {
  TParagraph& p = ParagraphAt(pos);
  const bool atSelection = pos == d.Sel;
  TParagraph cellParagraph;
  cellParagraph.Style = p.Style;
  cellParagraph.Props = p.Props;
  cellParagraph.MarkProps = atSelection ? d.Pending : p.MarkProps;

  auto table = std::make_shared<TTable>();
  table->Columns = columns;
  table->Rows.resize(rows);
  for (auto& row : table->Rows) row.Cells.assign(columns, TCell{TStory{cellParagraph}});

  const bool split = pos.Offset > 0;
  if (split) SplitParagraph(pos, p.MarkProps);
  const std::size_t at = pos.Block + (split ? 1 : 0);
  pos.Story->insert(pos.Story->begin() + static_cast<std::ptrdiff_t>(at), table);

  if (atSelection) {
    d.Sel = StoryStart(table->Rows.front().Cells.front().Blocks);
  } else if (d.Sel.Story == pos.Story) {
    // Keep the selection on the text it was on.
    if (split && d.Sel.Block == pos.Block && d.Sel.Offset >= pos.Offset) {
      d.Sel.Block += 2;
      d.Sel.Offset -= pos.Offset;
    } else if (d.Sel.Block > pos.Block || (!split && d.Sel.Block == pos.Block)) {
      d.Sel.Block += split ? 2 : 1;
    }
  }
  return table;
}

void AddPicture(TDocState& d, const std::string& path) {
  TImage img;
  try {
    img = LoadImageFile(path);
  } catch (const std::runtime_error& e) {
    Fail(e.what());
  }
  d.Model.Images.push_back(std::move(img));
  TRun run;
  run.Props = d.Pending;
  run.Picture = d.Model.Images.size() - 1;
  InsertRun(d, std::move(run));
}

std::vector<std::shared_ptr<TTable>> TablesOf(const TStory& story) {
  std::vector<std::shared_ptr<TTable>> out;
  for (const auto& block : story)
    if (const auto* t = std::get_if<std::shared_ptr<TTable>>(&block)) out.push_back(*t);
  return out;
}

// ---- the objects

class TWordObject : public TAutomationObject {
 public:
  explicit TWordObject(const char* kind) : kind_(kind) {}

  TVariant Get(std::string_view name, const std::vector<TVariant>& args) override {
    return Member(name, TArgs(kind_, name, args));
  }
  TVariant Call(std::string_view name, const std::vector<TVariant>& args) override {
    return Member(name, TArgs(kind_, name, args));
  }
  void Put(std::string_view name, const TVariant& value) override {
    Assign(name, value, std::string(kind_) + "." + std::string(name));
  }

 protected:
  // Property reads and method calls are one thing here, as for COM's
  // combined dispatch.
  virtual TVariant Member(std::string_view name, const TArgs& /*args*/) {
    Fail(std::string(kind_) + " nema svojstvo ni metodu '" + std::string(name) + "'.");
  }
  virtual void Assign(std::string_view name, const TVariant& /*value*/,
                      const std::string& /*what*/) {
    Fail(std::string(kind_) + " nema svojstvo '" + std::string(name) + "' koje se može postaviti.");
  }
  // A property without arguments.
  static bool IsProperty(std::string_view name, std::string_view member, const TArgs& args) {
    if (!SameName(name, member)) return false;
    args.Count(0, 0);
    return true;
  }

 private:
  const char* kind_;
};

// Where a Font or ParagraphFormat object works: the selection, or a style.
struct TTarget {
  TDocRef Doc;
  std::optional<TStyleId> Style;  // none: the selection

  TStyleId StyleForDefaults() const { return Style ? *Style : ParagraphAt(Doc->Sel).Style; }
};

class TWordFont : public TWordObject {
 public:
  explicit TWordFont(TTarget t) : TWordObject("Font"), t_(std::move(t)) {}

 protected:
  TRunProps& Props() const {
    return t_.Style ? t_.Doc->Model.StyleChanges[*t_.Style].Font : t_.Doc->Pending;
  }
  TRunProps Effective() const {
    TRunProps e = EffectiveStyle(t_.Doc->Model, t_.StyleForDefaults()).Font;
    const TRunProps& p = Props();
    if (p.FontName) e.FontName = p.FontName;
    if (p.Bold) e.Bold = p.Bold;
    if (p.Italic) e.Italic = p.Italic;
    if (p.Color) e.Color = p.Color;
    if (p.Size) e.Size = p.Size;
    if (p.Subscript) e.Subscript = p.Subscript;
    if (p.Superscript) e.Superscript = p.Superscript;
    return e;
  }

  TVariant Member(std::string_view name, const TArgs& args) override {
    if (SameName(name, "Reset")) {
      args.Count(0, 0);
      Props() = {};
      return {};
    }
    const TRunProps e = Effective();
    if (IsProperty(name, "Name", args)) return e.FontName.value_or(u"");
    if (IsProperty(name, "Bold", args)) return e.Bold.value_or(false);
    if (IsProperty(name, "Italic", args)) return e.Italic.value_or(false);
    if (IsProperty(name, "Color", args)) return e.Color.value_or(kColorAutomatic);
    if (IsProperty(name, "Size", args)) return Points(e.Size.value_or(11));
    if (IsProperty(name, "Subscript", args)) return e.Subscript.value_or(false);
    if (IsProperty(name, "Superscript", args)) return e.Superscript.value_or(false);
    return TWordObject::Member(name, args);
  }

  void Assign(std::string_view name, const TVariant& v, const std::string& what) override {
    TRunProps& p = Props();
    if (SameName(name, "Name")) {
      const std::u16string font = ToText(v, what);
      if (font.empty()) Fail(what + ": naziv fonta je prazan.");
      p.FontName = font;
    } else if (SameName(name, "Bold")) {
      p.Bold = ToBool(v, what);
    } else if (SameName(name, "Italic")) {
      p.Italic = ToBool(v, what);
    } else if (SameName(name, "Color")) {
      p.Color = ToColor(v, what);
    } else if (SameName(name, "Size")) {
      p.Size = ToPoints(v, what, 1, 1638);
    } else if (SameName(name, "Subscript")) {
      p.Subscript = ToBool(v, what);
      if (*p.Subscript) p.Superscript = false;  // one excludes the other, as in Word
    } else if (SameName(name, "Superscript")) {
      p.Superscript = ToBool(v, what);
      if (*p.Superscript) p.Subscript = false;
    } else {
      TWordObject::Assign(name, v, what);
    }
  }

 private:
  TTarget t_;
};

class TWordParagraphFormat : public TWordObject {
 public:
  explicit TWordParagraphFormat(TTarget t) : TWordObject("ParagraphFormat"), t_(std::move(t)) {}

 protected:
  TParaProps& Props() const {
    return t_.Style ? t_.Doc->Model.StyleChanges[*t_.Style].Paragraph
                    : ParagraphAt(t_.Doc->Sel).Props;
  }

  TVariant Member(std::string_view name, const TArgs& args) override {
    TParaProps e = EffectiveStyle(t_.Doc->Model, t_.StyleForDefaults()).Paragraph;
    const TParaProps& p = Props();
    if (IsProperty(name, "LeftIndent", args)) return Points(p.LeftIndent.value_or(*e.LeftIndent));
    if (IsProperty(name, "Alignment", args))
      return static_cast<std::int32_t>(p.Alignment.value_or(*e.Alignment));
    if (IsProperty(name, "SpaceBefore", args))
      return Points(p.SpaceBefore.value_or(*e.SpaceBefore));
    if (IsProperty(name, "SpaceAfter", args)) return Points(p.SpaceAfter.value_or(*e.SpaceAfter));
    return TWordObject::Member(name, args);
  }

  void Assign(std::string_view name, const TVariant& v, const std::string& what) override {
    TParaProps& p = Props();
    if (SameName(name, "LeftIndent")) {
      p.LeftIndent = ToPoints(v, what, -1584, 1584);
    } else if (SameName(name, "Alignment")) {
      const std::int32_t a = ToInt(v, what);
      if (a < 0 || a > 3) Fail(what + ": poravnanje " + std::to_string(a) + " nije podržano.");
      p.Alignment = static_cast<TAlignment>(a);
    } else if (SameName(name, "SpaceBefore")) {
      p.SpaceBefore = ToPoints(v, what, 0, 1584);
    } else if (SameName(name, "SpaceAfter")) {
      p.SpaceAfter = ToPoints(v, what, 0, 1584);
    } else {
      TWordObject::Assign(name, v, what);
    }
  }

 private:
  TTarget t_;
};

class TWordStyle : public TWordObject {
 public:
  TWordStyle(TDocRef d, TStyleId id) : TWordObject("Style"), d_(std::move(d)), id_(id) {}
  TStyleId Id() const { return id_; }

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (IsProperty(name, "Font", args)) return std::make_shared<TWordFont>(TTarget{d_, id_});
    if (IsProperty(name, "ParagraphFormat", args))
      return std::make_shared<TWordParagraphFormat>(TTarget{d_, id_});
    if (IsProperty(name, "NameLocal", args)) return StyleName(id_);
    return TWordObject::Member(name, args);
  }

 private:
  TDocRef d_;
  TStyleId id_;
};

TStyleId StyleOf(const TVariant& v, const std::string& what) {
  std::optional<TStyleId> id;
  if (const auto* name = std::get_if<std::u16string>(&v)) {
    id = StyleFromName(*name);
  } else if (const auto* obj = std::get_if<TAutomationRef>(&v)) {
    if (const auto* style = dynamic_cast<const TWordStyle*>(obj->get())) id = style->Id();
  } else {
    id = StyleFromNumber(ToInt(v, what));
  }
  if (!id) Fail(what + ": taj stil nije dostupan (samo Normal i Heading 1-3).");
  return *id;
}

class TWordStyles : public TWordObject {
 public:
  explicit TWordStyles(TDocRef d) : TWordObject("Styles"), d_(std::move(d)) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (SameName(name, "Item")) {
      args.Count(1, 1);
      return std::make_shared<TWordStyle>(d_, StyleOf(args.At(0), args.What(0)));
    }
    if (IsProperty(name, "Count", args)) return std::int32_t{4};
    return TWordObject::Member(name, args);
  }

 private:
  TDocRef d_;
};

class TWordPageSetup : public TWordObject {
 public:
  explicit TWordPageSetup(TDocRef d) : TWordObject("PageSetup"), d_(std::move(d)) {}

 protected:
  double* Margin(std::string_view name) const {
    TPageSetup& p = d_->Model.PageSetup;
    if (SameName(name, "TopMargin")) return &p.TopMargin;
    if (SameName(name, "BottomMargin")) return &p.BottomMargin;
    if (SameName(name, "LeftMargin")) return &p.LeftMargin;
    if (SameName(name, "RightMargin")) return &p.RightMargin;
    return nullptr;
  }

  TVariant Member(std::string_view name, const TArgs& args) override {
    if (const double* m = Margin(name)) {
      args.Count(0, 0);
      return Points(*m);
    }
    return TWordObject::Member(name, args);
  }

  void Assign(std::string_view name, const TVariant& v, const std::string& what) override {
    double* m = Margin(name);
    if (!m) return TWordObject::Assign(name, v, what);
    // A4 is 595 x 842 points; at least half an inch of text must remain.
    const TPageSetup& p = d_->Model.PageSetup;
    const bool horizontal = SameName(name, "LeftMargin") || SameName(name, "RightMargin");
    const double other = horizontal ? (m == &p.LeftMargin ? p.RightMargin : p.LeftMargin)
                                    : (m == &p.TopMargin ? p.BottomMargin : p.TopMargin);
    *m = ToPoints(v, what, 0, (horizontal ? 595.0 : 842.0) - 36 - other);
  }

 private:
  TDocRef d_;
};

class TWordRange : public TWordObject {
 public:
  TWordRange(TDocRef d, TPos pos) : TWordObject("Range"), d_(std::move(d)), pos_(pos) {}
  const TDocRef& Doc() const { return d_; }
  const TPos& Pos() const { return pos_; }

 private:
  TDocRef d_;
  TPos pos_;
};

class TWordInlineShape : public TWordObject {
 public:
  TWordInlineShape() : TWordObject("InlineShape") {}
};

class TWordInlineShapes : public TWordObject {
 public:
  explicit TWordInlineShapes(TDocRef d) : TWordObject("InlineShapes"), d_(std::move(d)) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (SameName(name, "AddPicture")) {
      // FileName, LinkToFile, SaveWithDocument, Range: pictures are embedded
      // at the selection.
      args.Count(1, 4);
      const std::u16string file = ToText(args.At(0), args.What(0));
      if (args.Has(1) && ToBool(args.At(1), args.What(1)))
        Fail(args.Member() + ": povezane slike nisu podržane, samo ugrađene.");
      if (args.Has(3)) Fail(args.Member() + ": umetanje na zadani raspon nije podržano.");
      AddPicture(*d_, Utf8(file));
      return std::make_shared<TWordInlineShape>();
    }
    return TWordObject::Member(name, args);
  }

 private:
  TDocRef d_;
};

class TWordSelection : public TWordObject {
 public:
  explicit TWordSelection(TDocRef d) : TWordObject("Selection"), d_(std::move(d)) {}

 protected:
  void StoryKey(const TArgs& args, bool end) {
    args.Count(1, 2);
    const std::int32_t unit = ToInt(args.At(0), args.What(0));
    if (unit != 6)
      Fail(args.Member() + ": jedinica " + std::to_string(unit) +
           " nije podržana (samo wdStory = 6).");
    if (args.Has(1) && ToInt(args.At(1), args.What(1)) != 0)
      Fail(args.Member() + ": proširivanje odabira nije podržano.");
    TStory& body = d_->Model.Body;
    MoveTo(*d_, end ? StoryEnd(body) : StoryStart(body));
  }

  TVariant Member(std::string_view name, const TArgs& args) override {
    if (SameName(name, "TypeText")) {
      args.Count(1, 1);
      TypeText(*d_, ToText(args.At(0), args.What(0)));
      return {};
    }
    if (SameName(name, "TypeParagraph")) {
      args.Count(0, 0);
      TypeParagraph(*d_);
      return {};
    }
    if (SameName(name, "EndKey") || SameName(name, "HomeKey")) {
      StoryKey(args, SameName(name, "EndKey"));
      return {};
    }
    if (IsProperty(name, "Font", args)) return std::make_shared<TWordFont>(TTarget{d_, {}});
    if (IsProperty(name, "ParagraphFormat", args))
      return std::make_shared<TWordParagraphFormat>(TTarget{d_, {}});
    if (IsProperty(name, "Range", args)) return std::make_shared<TWordRange>(d_, d_->Sel);
    if (IsProperty(name, "InlineShapes", args)) return std::make_shared<TWordInlineShapes>(d_);
    if (IsProperty(name, "Style", args))
      return std::make_shared<TWordStyle>(d_, ParagraphAt(d_->Sel).Style);
    return TWordObject::Member(name, args);
  }

  void Assign(std::string_view name, const TVariant& v, const std::string& what) override {
    if (!SameName(name, "Style")) return TWordObject::Assign(name, v, what);
    // A paragraph style replaces the paragraph's own formatting.
    TParagraph& p = ParagraphAt(d_->Sel);
    p.Style = StyleOf(v, what);
    p.Props = {};
  }

 private:
  TDocRef d_;
};

class TWordBorders : public TWordObject {
 public:
  explicit TWordBorders(std::shared_ptr<TTable> t) : TWordObject("Borders"), t_(std::move(t)) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (IsProperty(name, "Enable", args)) return t_->Borders;
    return TWordObject::Member(name, args);
  }
  void Assign(std::string_view name, const TVariant& v, const std::string& what) override {
    if (!SameName(name, "Enable")) return TWordObject::Assign(name, v, what);
    t_->Borders = ToBool(v, what);  // true, or a line style: single lines
  }

 private:
  std::shared_ptr<TTable> t_;
};

class TWordShading : public TWordObject {
 public:
  TWordShading(std::shared_ptr<TTable> t, std::size_t row)
      : TWordObject("Shading"), t_(std::move(t)), row_(row) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (IsProperty(name, "BackgroundPatternColor", args))
      return t_->Rows[row_].Shading.value_or(kColorAutomatic);
    return TWordObject::Member(name, args);
  }
  void Assign(std::string_view name, const TVariant& v, const std::string& what) override {
    if (!SameName(name, "BackgroundPatternColor")) return TWordObject::Assign(name, v, what);
    const std::int32_t c = ToColor(v, what);
    t_->Rows[row_].Shading = c == kColorAutomatic ? std::nullopt : std::optional(c);
  }

 private:
  std::shared_ptr<TTable> t_;
  std::size_t row_;
};

std::size_t Index(const TArgs& args, std::size_t i, std::size_t count) {
  const std::int32_t n = ToInt(args.At(i), args.What(i));
  if (n < 1 || static_cast<std::size_t>(n) > count)
    Fail(args.Member() + ": član " + std::to_string(n) + " ne postoji (ima ih " +
         std::to_string(count) + ").");
  return static_cast<std::size_t>(n - 1);
}

class TWordRow : public TWordObject {
 public:
  TWordRow(std::shared_ptr<TTable> t, std::size_t row)
      : TWordObject("Row"), t_(std::move(t)), row_(row) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (IsProperty(name, "Shading", args)) return std::make_shared<TWordShading>(t_, row_);
    return TWordObject::Member(name, args);
  }

 private:
  std::shared_ptr<TTable> t_;
  std::size_t row_;
};

class TWordRows : public TWordObject {
 public:
  explicit TWordRows(std::shared_ptr<TTable> t) : TWordObject("Rows"), t_(std::move(t)) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (SameName(name, "Item")) {
      args.Count(1, 1);
      return std::make_shared<TWordRow>(t_, Index(args, 0, t_->Rows.size()));
    }
    if (IsProperty(name, "Count", args)) return static_cast<std::int32_t>(t_->Rows.size());
    return TWordObject::Member(name, args);
  }

 private:
  std::shared_ptr<TTable> t_;
};

class TWordCell : public TWordObject {
 public:
  TWordCell(TDocRef d, std::shared_ptr<TTable> t, std::size_t row, std::size_t col)
      : TWordObject("Cell"), d_(std::move(d)), t_(std::move(t)), row_(row), col_(col) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (SameName(name, "Select")) {
      // The insertion point goes to the start of the cell; the writer only
      // selects empty cells, so typing there is what replacing them gives.
      args.Count(0, 0);
      MoveTo(*d_, StoryStart(t_->Rows[row_].Cells[col_].Blocks));
      return {};
    }
    return TWordObject::Member(name, args);
  }

 private:
  TDocRef d_;
  std::shared_ptr<TTable> t_;
  std::size_t row_;
  std::size_t col_;
};

class TWordTable : public TWordObject {
 public:
  TWordTable(TDocRef d, std::shared_ptr<TTable> t)
      : TWordObject("Table"), d_(std::move(d)), t_(std::move(t)) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (IsProperty(name, "Borders", args)) return std::make_shared<TWordBorders>(t_);
    if (IsProperty(name, "Rows", args)) return std::make_shared<TWordRows>(t_);
    if (SameName(name, "Cell")) {
      args.Count(2, 2);
      const std::size_t row = Index(args, 0, t_->Rows.size());
      const std::size_t col = Index(args, 1, t_->Columns);
      return std::make_shared<TWordCell>(d_, t_, row, col);
    }
    if (SameName(name, "AutoFitBehavior")) {
      args.Count(1, 1);
      const std::int32_t b = ToInt(args.At(0), args.What(0));
      if (b < 0 || b > 2) Fail(args.Member() + ": način " + std::to_string(b) + " nije podržan.");
      t_->AutoFit = static_cast<TAutoFit>(b);
      return {};
    }
    return TWordObject::Member(name, args);
  }

 private:
  TDocRef d_;
  std::shared_ptr<TTable> t_;
};

class TWordTables : public TWordObject {
 public:
  explicit TWordTables(TDocRef d) : TWordObject("Tables"), d_(std::move(d)) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (SameName(name, "Add")) {
      // Range, NumRows, NumColumns[, DefaultTableBehavior, AutoFitBehavior]
      args.Count(3, 5);
      const auto* obj = std::get_if<TAutomationRef>(&args.At(0));
      const auto* range = obj ? dynamic_cast<const TWordRange*>(obj->get()) : nullptr;
      if (!range || range->Doc() != d_) Fail(args.What(0) + " mora biti raspon ovog dokumenta.");
      const std::int32_t rows = ToInt(args.At(1), args.What(1));
      const std::int32_t cols = ToInt(args.At(2), args.What(2));
      if (rows < 1 || rows > 32767 || cols < 1 || cols > 63)
        Fail(args.Member() + ": tablica " + std::to_string(rows) + " x " + std::to_string(cols) +
             " nije moguća.");
      if (args.Has(3) || args.Has(4))
        Fail(args.Member() + ": DefaultTableBehavior i AutoFitBehavior nisu podržani.");
      auto table = AddTable(*d_, range->Pos(), static_cast<std::size_t>(rows),
                            static_cast<std::size_t>(cols));
      return std::make_shared<TWordTable>(d_, std::move(table));
    }
    if (IsProperty(name, "Count", args))
      return static_cast<std::int32_t>(TablesOf(d_->Model.Body).size());
    if (SameName(name, "Item")) {
      args.Count(1, 1);
      const auto tables = TablesOf(d_->Model.Body);
      return std::make_shared<TWordTable>(d_, tables[Index(args, 0, tables.size())]);
    }
    return TWordObject::Member(name, args);
  }

 private:
  TDocRef d_;
};

class TWordDocument : public TWordObject {
 public:
  explicit TWordDocument(TDocRef d) : TWordObject("Document"), d_(std::move(d)) {}
  const TDocument& Model() const { return d_->Model; }

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (IsProperty(name, "PageSetup", args)) return std::make_shared<TWordPageSetup>(d_);
    if (IsProperty(name, "Styles", args)) return std::make_shared<TWordStyles>(d_);
    if (IsProperty(name, "Tables", args)) return std::make_shared<TWordTables>(d_);
    return TWordObject::Member(name, args);
  }

 private:
  TDocRef d_;
};

class TWordDocuments : public TWordObject {
 public:
  explicit TWordDocuments(std::shared_ptr<TAppState> app)
      : TWordObject("Documents"), app_(std::move(app)) {}

 protected:
  TVariant Member(std::string_view name, const TArgs& args) override {
    if (SameName(name, "Add")) {
      args.Count(0, 4);
      for (std::size_t i = 0; i < 4; ++i)
        if (args.Has(i)) Fail(args.Member() + ": predlošci i vrste dokumenta nisu podržani.");
      app_->Documents.push_back(std::make_shared<TDocState>());
      return std::make_shared<TWordDocument>(app_->Documents.back());
    }
    if (IsProperty(name, "Count", args)) return static_cast<std::int32_t>(app_->Documents.size());
    if (SameName(name, "Item")) {
      args.Count(1, 1);
      return std::make_shared<TWordDocument>(
          app_->Documents[Index(args, 0, app_->Documents.size())]);
    }
    return TWordObject::Member(name, args);
  }

 private:
  std::shared_ptr<TAppState> app_;
};

class TWordApplication : public TWordObject {
 public:
  TWordApplication() : TWordObject("Application"), app_(std::make_shared<TAppState>()) {}

  // Word keeps a document the writer left behind open for the user; so does
  // this backend, also when an error ended the writer before its release.
  ~TWordApplication() override {
    if (released_) return;
    released_ = true;
    try {
      SaveAndOpen();
    } catch (...) {  // nowhere to report from here
    }
  }

  void Release() override {
    if (released_) return;
    released_ = true;
    SaveAndOpen();
  }

 protected:
  TDocRef Active() const {
    if (app_->Documents.empty()) Fail("nema otvorenog dokumenta.");
    return app_->Documents.back();
  }

  TVariant Member(std::string_view name, const TArgs& args) override {
    if (IsProperty(name, "Visible", args)) return app_->Visible;
    if (IsProperty(name, "Documents", args)) return std::make_shared<TWordDocuments>(app_);
    if (IsProperty(name, "Selection", args)) return std::make_shared<TWordSelection>(Active());
    if (IsProperty(name, "ActiveDocument", args)) return std::make_shared<TWordDocument>(Active());
    return TWordObject::Member(name, args);
  }

  void Assign(std::string_view name, const TVariant& v, const std::string& what) override {
    if (!SameName(name, "Visible")) return TWordObject::Assign(name, v, what);
    app_->Visible = ToBool(v, what);
  }

 private:
  // Only documents the user has seen being made are kept, as a visible Word
  // window keeps them; each goes to a new file that the opener then shows.
  void SaveAndOpen() {
    if (!app_->Visible) return;
    for (const auto& doc : app_->Documents) {
      std::string path;
      try {
        path = SaveToNewPrivateFile("Norvik", ".docx", BuildDocx(doc->Model));
      } catch (const EDocxError& e) {
        Fail(std::string("dokument nije moguće spremiti. ") + e.what());
      } catch (const EPrivateTempError& e) {
        Fail(std::string("dokument nije moguće spremiti. ") + e.what());
      }
      OpenDocument(path);
    }
  }

  std::shared_ptr<TAppState> app_;
  bool released_ = false;
};

}  // namespace

const docx::TDocument& DocumentModel(const TAutomationObject& document) {
  const auto* doc = dynamic_cast<const TWordDocument*>(&document);
  if (!doc) Fail("objekt nije dokument ugrađenog Worda.");
  return doc->Model();
}

TAutomationRef CreateBuiltInWord() { return std::make_shared<TWordApplication>(); }

TAutomationRef CreatePlatformAutomationObject(std::string_view progId) {
  if (SameName(progId, "Word.Application")) return CreateBuiltInWord();
  throw EAutomationError("Automatizacijski poslužitelj '" + std::string(progId) +
                         "' nije dostupan.");
}

}  // namespace platform
