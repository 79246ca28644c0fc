// The default full report exported through the Word writer into the built-in
// Word backend, down to the saved .docx, with the 300 dpi picture drawn and
// saved as the export command does: time per export, and the number of
// automation calls (property reads, assignments, method calls) one export makes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Automation.h"
#include "CheckFrame.h"
#include "Cp1250.h"
#include "DocumentOpener.h"
#include "Fixtures.h"
#include "WordFurniture.h"
#include "WordWriter.h"
#include "builtinword.h"

namespace {

using platform::TAutomationObject;
using platform::TAutomationRef;
using platform::TVariant;

std::int64_t gCalls = 0;
const platform::TAutomationFactory gBackend = &builtinword::CreateAutomationObject;

class TCounting;
TVariant Wrap(TVariant v);
TVariant Unwrap(const TVariant& v);

// Counts every call and passes it on; objects handed out are wrapped too, and
// unwrapped again when they come back as arguments.
class TCounting : public TAutomationObject {
 public:
  explicit TCounting(TAutomationRef inner) : inner_(std::move(inner)) {}
  TVariant Get(std::string_view name, const std::vector<TVariant>& args) override {
    ++gCalls;
    return Wrap(inner_->Get(name, UnwrapAll(args)));
  }
  void Put(std::string_view name, const TVariant& value) override {
    ++gCalls;
    inner_->Put(name, Unwrap(value));
  }
  TVariant Call(std::string_view name, const std::vector<TVariant>& args) override {
    ++gCalls;
    return Wrap(inner_->Call(name, UnwrapAll(args)));
  }
  void Release() override { inner_->Release(); }
  const TAutomationRef& Inner() const { return inner_; }

 private:
  static std::vector<TVariant> UnwrapAll(const std::vector<TVariant>& args) {
    std::vector<TVariant> out;
    for (const auto& a : args) out.push_back(Unwrap(a));
    return out;
  }
  TAutomationRef inner_;
};

TVariant Wrap(TVariant v) {
  if (auto* obj = std::get_if<TAutomationRef>(&v); obj && *obj)
    return TAutomationRef(std::make_shared<TCounting>(*obj));
  return v;
}

TVariant Unwrap(const TVariant& v) {
  if (const auto* obj = std::get_if<TAutomationRef>(&v))
    if (const auto* c = dynamic_cast<const TCounting*>(obj->get())) return c->Inner();
  return v;
}

TAutomationRef CreateCounting(std::string_view progId) {
  return std::make_shared<TCounting>(gBackend(progId));
}

void BM_WordExport(benchmark::State& state) {
  const usteel::TInput in = fixtures::DefaultInput();
  usteel::TCheckResult result;
  std::vector<std::string> report;
  usteel::RunCheck(in, result, report);
  const std::string picture = (std::filesystem::temp_directory_path() /
                               ("norvik-bench" + ureportview::WordPictureExtension()))
                                  .string();

  std::int64_t bytes = 0;
  const auto previousOpener = platform::SetDocumentOpener([&](const std::string& path) {
    bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
  });
  const platform::TAutomationFactory previous = platform::SetAutomationFactory(&CreateCounting);
  std::int64_t exports = 0;
  gCalls = 0;
  for (auto _ : state) {
    ureportview::SaveWordPicture(picture, in);
    const builtinword::TFurnitureScope furniture(ureportview::WordFurnitureOf(in));
    uwordrep::WriteReportToWord(report, picture);
    ++exports;
  }
  platform::SetAutomationFactory(previous);
  platform::SetDocumentOpener(previousOpener);
  std::filesystem::remove(picture);

  state.counters["automation_calls"] =
      static_cast<double>(gCalls / std::max<std::int64_t>(exports, 1));
  state.counters["report_lines"] = static_cast<double>(report.size());
  state.counters["docx_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WordExport)->Unit(benchmark::kMillisecond);

// The 300 dpi picture alone, drawn and saved as the export saves it.
void BM_WordPicture(benchmark::State& state) {
  const usteel::TInput in = fixtures::DefaultInput();
  const std::string picture = (std::filesystem::temp_directory_path() /
                               ("norvik-bench-picture" + ureportview::WordPictureExtension()))
                                  .string();
  for (auto _ : state) ureportview::SaveWordPicture(picture, in);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(picture));
  std::filesystem::remove(picture);
}
BENCHMARK(BM_WordPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
