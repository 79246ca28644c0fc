#include "BatchStream.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Csv.h"
#include "MembersTable.h"
#include "RecordBlocks.h"

namespace ubatch {
namespace {

// What a thread hands on of a block, in file order: a row that could not be
// read, or a run of rows read one after another of one element that agree on
// the member, already folded to the run's governing case (so the fold, which
// runs on one thread, sees an element's run once, not each of its rows).
struct TItem {
  bool Read = false;
  std::size_t Line = 0;  // the run's first row, or the bad row
  std::string Element;   // Windows-1250; empty for a bad row that names none
  std::string Message;   // a bad row's
  TMemberData Data;      // a run's member
  std::string Case;      // a run's governing case
  TMemberOutcome Outcome;
  std::vector<std::size_t> Lines;  // every row of a run
};

struct TSlot {
  TRecordBlock Block;
  std::vector<TItem> Items;
  std::exception_ptr Error;
  bool Done = false;
};

std::string LineTooLong() {
  return "redak je dulji od " + std::to_string(kMaxLineBytes) + " bajtova.";
}

void CheckBlock(TSlot& slot, const TMemberRowReader& reader, char separator) {
  TCsvCursor cursor(slot.Block.Text, separator, slot.Block.FirstLine, kMaxFieldBytes);
  TCsvRecord record;
  TMemberCase mc;
  TBadRow bad;
  TItem* run = nullptr;
  for (std::size_t start = 0; cursor.Next(record); start = cursor.Position()) {
    if (cursor.Position() - start > kMaxLineBytes) throw ECsvError(record.Line, LineTooLong());
    if (!reader.Read(record, mc, bad)) {
      run = nullptr;
      TItem& item = slot.Items.emplace_back();
      item.Line = record.Line;
      item.Element = std::move(bad.Element);
      item.Message = std::move(bad.Message);
      continue;
    }
    TMemberOutcome outcome = EvaluateMember(mc.Input);
    TMemberData data = MemberDataOf(mc.Input);
    if (run && run->Element == mc.Input.Element &&
        !TMemberRowReader::Disagreement(record.Line, data, run->Line, run->Data)) {
      run->Lines.push_back(record.Line);
      if (Governs(outcome, run->Outcome)) {
        run->Outcome = std::move(outcome);
        run->Case = std::move(mc.Name);
      }
      continue;
    }
    run = &slot.Items.emplace_back();
    run->Read = true;
    run->Line = record.Line;
    run->Element = std::move(mc.Input.Element);
    run->Data = std::move(data);
    run->Case = std::move(mc.Name);
    run->Outcome = std::move(outcome);
    run->Lines.push_back(record.Line);
  }
  // The block's text is not needed any more; its items are.
  slot.Block.Text = std::string();
}

// An element's summary so far: its first row read and the governing case.
struct TElementState {
  std::string Element;
  std::optional<TMemberData> First;
  std::size_t FirstLine = 0;
  std::string GoverningCase;
  TMemberOutcome Governing;
  std::string FirstUnread;  // the message of its first row not read; empty for none
};

class TFold {
 public:
  explicit TFold(const std::function<void(const TBadRow&)>& onBadRow) : onBadRow_(onBadRow) {}

  void Add(TItem& item) {
    if (!item.Read) {
      ++rows_;
      Unread({item.Line, std::move(item.Message), std::move(item.Element)});
      return;
    }
    rows_ += item.Lines.size();
    TElementState& e = StateOf(item.Element);
    if (!e.First) {
      e.First = std::move(item.Data);
      e.FirstLine = item.Line;
      e.GoverningCase = std::move(item.Case);
      e.Governing = std::move(item.Outcome);
      return;
    }
    // The run's rows are alike: all agree with the element's first row, or
    // each differs from it in the same column.
    if (TMemberRowReader::Disagreement(item.Line, item.Data, e.FirstLine, *e.First)) {
      for (const std::size_t line : item.Lines)
        Unread({line, *TMemberRowReader::Disagreement(line, item.Data, e.FirstLine, *e.First),
                item.Element});
      return;
    }
    if (Governs(item.Outcome, e.Governing)) {
      e.Governing = std::move(item.Outcome);
      e.GoverningCase = std::move(item.Case);
    }
  }

  std::size_t Rows() const { return rows_; }

  TBatchResult Finish(char separator) {
    byName_.clear();
    TBatchResult result;
    result.UnreadRows = unread_;
    result.Separator = separator;
    result.Elements.reserve(states_.size());
    // Each state goes as its summary comes, so the two are not held whole at once.
    for (; !states_.empty(); states_.pop_front()) {
      TElementState& e = states_.front();
      if (!e.FirstUnread.empty()) {
        result.Elements.push_back(NotCheckedSummary(std::move(e.Element),
                                                    {0, std::move(e.FirstUnread), {}},
                                                    e.First ? &*e.First : nullptr));
        continue;
      }
      TElementSummary s;
      s.Element = std::move(e.Element);
      s.SectionName = std::move(e.First->SectionName);
      s.Grade = std::move(e.First->Grade);
      s.GoverningCase = std::move(e.GoverningCase);
      s.Governing = std::move(e.Governing);
      s.Verdict = VerdictOf(s.Governing);
      result.Elements.push_back(std::move(s));
    }
    return result;
  }

 private:
  TElementState& StateOf(const std::string& element) {
    const auto [it, added] = byName_.try_emplace(element, states_.size());
    if (added) states_.emplace_back().Element = element;
    return states_[it->second];
  }

  void Unread(TBadRow bad) {
    ++unread_;
    onBadRow_(bad);
    // An unnamed row counts as the element "" (as in the whole-table reader).
    TElementState& e = StateOf(bad.Element);
    if (e.FirstUnread.empty()) e.FirstUnread = std::move(bad.Message);
  }

  const std::function<void(const TBadRow&)>& onBadRow_;
  std::unordered_map<std::string, std::size_t> byName_;
  std::deque<TElementState> states_;  // in order of first appearance
  std::size_t rows_ = 0, unread_ = 0;
};

// The threads that check blocks, taken in the order they were handed in.
class TWorkers {
 public:
  TWorkers(unsigned threads, const TMemberRowReader& reader, char separator,
           const std::function<void(std::size_t)>& hold) {
    for (unsigned t = 0; t < threads; ++t)
      pool_.emplace_back([this, &reader, separator, &hold] {
        for (;;) {
          std::shared_ptr<TSlot> slot;
          {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return closing_ || !queue_.empty(); });
            if (queue_.empty()) return;
            slot = std::move(queue_.front());
            queue_.pop_front();
          }
          try {
            if (hold) hold(slot->Block.Index);
            CheckBlock(*slot, reader, separator);
          } catch (...) {
            slot->Error = std::current_exception();
          }
          {
            const std::lock_guard lock(mutex_);
            slot->Done = true;
          }
          done_.notify_all();
        }
      });
  }
  ~TWorkers() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
      queue_.clear();
    }
    ready_.notify_all();
  }
  TWorkers(const TWorkers&) = delete;
  TWorkers& operator=(const TWorkers&) = delete;

  void Submit(TRecordBlock block) {
    auto slot = std::make_shared<TSlot>();
    slot->Block = std::move(block);
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back(slot);
    }
    inFlight_.push_back(std::move(slot));
    ready_.notify_one();
  }

  std::size_t InFlight() const { return inFlight_.size(); }

  // The oldest block handed in, once checked; rethrows what its thread threw.
  std::shared_ptr<TSlot> TakeOldest() {
    std::shared_ptr<TSlot> slot = std::move(inFlight_.front());
    inFlight_.pop_front();
    {
      std::unique_lock lock(mutex_);
      done_.wait(lock, [&] { return slot->Done; });
    }
    if (slot->Error) std::rethrow_exception(slot->Error);
    return slot;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_, done_;
  std::deque<std::shared_ptr<TSlot>> queue_;     // waiting for a thread
  std::deque<std::shared_ptr<TSlot>> inFlight_;  // handed in, not yet folded
  bool closing_ = false;
  std::vector<std::jthread> pool_;  // last: joined before the rest goes
};

}  // namespace

TBatchResult RunBatchStream(std::istream& in, const std::function<void(const TBadRow&)>& onBadRow,
                            const TBatchOptions& options) {
  TRecordBlocks blocks(in, options.BlockBytes, kMaxLineBytes);
  // The header: the first record that is not blank.
  TRecordBlock block;
  std::optional<TMemberRowReader> reader;
  std::size_t headerLine = 1;
  while (!reader) {
    if (!blocks.Next(block)) throw ECsvError(1, "datoteka je prazna.");
    TCsvCursor cursor(block.Text, blocks.Separator(), block.FirstLine, kMaxFieldBytes);
    TCsvRecord header;
    if (!cursor.Next(header)) continue;
    if (cursor.Position() > kMaxLineBytes) throw ECsvError(header.Line, LineTooLong());
    reader.emplace(header, blocks.Separator());
    headerLine = header.Line;
    block.Text.erase(0, cursor.Position());
    block.FirstLine = cursor.Line();
  }

  const unsigned threads =
      options.Threads != 0 ? options.Threads : std::max(1u, std::thread::hardware_concurrency());
  // Enough blocks ahead to keep every thread busy while the oldest is folded.
  const std::size_t ahead = 4 * static_cast<std::size_t>(threads);
  TFold fold(onBadRow);
  {
    TWorkers workers(threads, *reader, blocks.Separator(), options.Hold);
    const auto foldOldest = [&] {
      const std::shared_ptr<TSlot> slot = workers.TakeOldest();
      for (TItem& item : slot->Items) fold.Add(item);
    };
    workers.Submit(std::move(block));
    std::exception_ptr readError;
    try {
      while (blocks.Next(block)) {
        while (workers.InFlight() >= ahead) foldOldest();
        workers.Submit(std::move(block));
      }
    } catch (...) {
      // Whatever stands before it in the file is reported first.
      readError = std::current_exception();
    }
    while (workers.InFlight() > 0) foldOldest();
    if (readError) std::rethrow_exception(readError);
  }
  if (fold.Rows() == 0) throw ECsvError(headerLine, kHeaderAloneMessage);
  return fold.Finish(blocks.Separator());
}

}  // namespace ubatch
