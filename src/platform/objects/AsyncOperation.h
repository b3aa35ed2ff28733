#pragma once

// Work that finishes in a later frame (a navigation rebuild). Callers poll `isDone` once per frame; the
// system running the work marks it done on the main thread, once its result is in use.
class AsyncOperation {
  public:
    bool isDone() const { return done_; }
    void MarkDone() { done_ = true; }

  private:
    bool done_ = false;
};
