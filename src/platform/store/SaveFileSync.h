#pragma once

// In the browser the save lives in a file system in memory that the page copies to IndexedDB. Each
// commit that wrote to the file tells the page, which copies at most once a second, and at once when
// the page is hidden (its script in src/platform/web/saves.js). Elsewhere the file is on disk already.
class SaveFileSync {
  public:
    static void Written();
};
