#include "engine/store/Store.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A fresh file per benchmark, removed with its WAL afterwards.
class TempStoreFile {
public:
    TempStoreFile()
    {
        std::string pattern = (fs::temp_directory_path() / "furrow_bench_store_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            dir = pattern;
        }
    }
    ~TempStoreFile()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    TempStoreFile(const TempStoreFile&) = delete;
    TempStoreFile& operator=(const TempStoreFile&) = delete;

    fs::path File() const { return dir / "save.db"; }

private:
    fs::path dir;
};

void FillKeys(furrow::Store& store)
{
    for (int i = 0; i < 200; ++i) {
        store.SetInt("level." + std::to_string(i) + ".stars", i);
    }
}

// The per-frame read: served from the in-memory cache, no query, no allocation.
void BM_GetIntCached(benchmark::State& state)
{
    TempStoreFile temp;
    furrow::Store store(temp.File());
    FillKeys(store);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt("level.137.stars"));
    }
}
BENCHMARK(BM_GetIntCached);

void BM_GetIntAbsent(benchmark::State& state)
{
    TempStoreFile temp;
    furrow::Store store(temp.File());
    FillKeys(store);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt("level.137.unknown", -1));
    }
}
BENCHMARK(BM_GetIntAbsent);

// A changed value only changes memory; the disk sees it at the frame's commit.
void BM_SetInt(benchmark::State& state)
{
    TempStoreFile temp;
    furrow::Store store(temp.File());
    FillKeys(store);
    int coins = 0;
    for (auto _ : state) {
        store.SetInt("coins", ++coins);
    }
}
BENCHMARK(BM_SetInt);

// The commit of one game action (a purchase: price, unlock flag, choice) in one transaction. Full: synced
// and checkpointed, as the real save; Throwaway: the per-script store of `furrow play`.
void BM_CommitPurchase(benchmark::State& state)
{
    TempStoreFile temp;
    const auto durability = state.range(0) == 0 ? furrow::Durability::Full : furrow::Durability::Throwaway;
    furrow::Store store(temp.File(), {}, durability);
    FillKeys(store);
    store.Commit();
    int coins = 0;
    for (auto _ : state) {
        store.SetInt("v_Cash", ++coins);
        store.SetText("unLockGreen", coins % 2 == 0 ? "true" : "");
        store.SetText("tractor", coins % 2 == 0 ? "green" : "red");
        store.Commit();
    }
    state.SetLabel(durability == furrow::Durability::Full ? "full" : "throwaway");
}
BENCHMARK(BM_CommitPurchase)->Arg(0)->Arg(1)->UseRealTime();

// Setting the value a key already holds is caught by the cache and never reaches the disk.
void BM_SetIntUnchanged(benchmark::State& state)
{
    TempStoreFile temp;
    furrow::Store store(temp.File());
    FillKeys(store);
    store.SetInt("coins", 7);
    for (auto _ : state) {
        store.SetInt("coins", 7);
    }
}
BENCHMARK(BM_SetIntUnchanged);

} // namespace

BENCHMARK_MAIN();
