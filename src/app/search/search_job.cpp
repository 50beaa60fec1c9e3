/*
 * Runs a card search on a thread the job owns, which take() and the destructor join.
 */
#include "app/search/search_job.h"

#include <exception>

namespace app {

SearchAnswer searchOrFirst(const SearchQuestion& question, const SearchSettings& settings) {
  try {
    return searchCard(question, settings);
  } catch (const std::exception&) {
    // A default answer has index 0 and position -1.
    return {};
  }
}

SearchJob::SearchJob(SearchQuestion question, SearchSettings settings, std::function<void(const SearchAnswer&)> done)
    : question_(std::move(question)), settings_(settings), done_(std::move(done)) {
  thread_ = std::thread([this] {
    answer_ = searchOrFirst(question_, settings_);
    if (done_) done_(answer_);
    // Stored last with release, so a caller who sees finished() true also sees answer_ complete.
    finished_.store(true, std::memory_order_release);
  });
}

SearchJob::~SearchJob() {
  if (thread_.joinable()) thread_.join();
}

SearchAnswer SearchJob::take() {
  if (thread_.joinable()) thread_.join();
  return answer_;
}

}  // namespace app
