// The passphrase store with 1,000 rows: load, save and the list refresh.
// There is no reference implementation to pair them with; the goal is well
// under a millisecond per hundred rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <string>

#include "store/passphrase_store.h"
#include "store/passphrase_table.h"

namespace {

constexpr std::size_t kRows = 1000;

// Rows are added until the count is one above the number asked for, since filling starts at index
// 1 and leaves row 0 alone: for 1,000 rows the count is 1,001. Going by RowCount rather than a
// fixed number of calls allows for rows a new table already has.
mv::PassphraseTable TableOfRows(std::size_t rows) {
    mv::PassphraseTable table;
    while (table.RowCount() < rows + 1) table.AddRow();
    for (std::size_t row = 1; row <= rows; ++row) {
        table.SetCell(row, mv::kIdentificationColumn, "Correspondent " + std::to_string(row));
        table.SetCell(row, mv::kPassphraseColumn, "a mutual passphrase of some length, number " + std::to_string(row));
    }
    return table;
}

class StoreFolder {
public:
    StoreFolder() : path_(std::filesystem::temp_directory_path() / ("mv-store-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~StoreFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void StoreSave(benchmark::State& state) {
    // The folder is declared before the store, so it is removed after the store is gone.
    StoreFolder folder;
    mv::PassphraseStore store(folder.path(), std::string(mv::kDefaultStoreKey));
    const mv::PassphraseTable table = TableOfRows(kRows);
    for (auto _ : state) store.SaveGrid(table);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}

void StoreLoad(benchmark::State& state) {
    StoreFolder folder;
    mv::PassphraseStore store(folder.path(), std::string(mv::kDefaultStoreKey));
    // One save ahead of the loop gives LoadGrid a file to read. The table below is reused, so from
    // the second pass on it is loaded while holding the rows of the pass before.
    store.SaveGrid(TableOfRows(kRows));
    mv::PassphraseTable table;
    for (auto _ : state) store.LoadGrid(table);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}

void ListRefresh(benchmark::State& state) {
    const mv::PassphraseTable table = TableOfRows(kRows);
    for (auto _ : state) benchmark::DoNotOptimize(mv::LoadListBoxs(table));
    // Counting rows, not passes, gives a rate per row: one pass adds 1,000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}

BENCHMARK(StoreSave)->Name("store_save_1000_rows")->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreLoad)->Name("store_load_1000_rows")->Unit(benchmark::kMicrosecond);
BENCHMARK(ListRefresh)->Name("list_refresh_1000_rows")->Unit(benchmark::kMicrosecond);

}  // namespace
