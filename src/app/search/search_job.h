// A search on a thread of its own, for a seat that must not keep its frame waiting: started
// with its question copied in, read (or waited for) later. Its engines live and die on that
// thread, as a world must.
#pragma once

#include "app/search/card_search.h"

#include <atomic>
#include <functional>
#include <thread>

namespace app {

// The search, or the first card when it fails.
[[nodiscard]] SearchAnswer searchOrFirst(const SearchQuestion& question, const SearchSettings& settings);

class SearchJob {
 public:
  // `done`, when given, is called on the job's thread with the answer. Throws
  // std::system_error when no thread would start.
  SearchJob(SearchQuestion question, SearchSettings settings, std::function<void(const SearchAnswer&)> done = {});
  SearchJob(const SearchJob&) = delete;
  SearchJob& operator=(const SearchJob&) = delete;
  ~SearchJob();  // waits for the search

  [[nodiscard]] bool finished() const { return finished_.load(std::memory_order_acquire); }
  // Waits for the search and gives its answer.
  [[nodiscard]] SearchAnswer take();

 private:
  SearchQuestion question_;
  SearchSettings settings_;
  std::function<void(const SearchAnswer&)> done_;
  SearchAnswer answer_;
  std::atomic<bool> finished_{false};
  std::thread thread_;  // last: it starts once everything it reads is there
};

}  // namespace app
