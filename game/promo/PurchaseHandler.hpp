#pragma once
#include <string>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The in-app purchase service the shop and unlock buttons call with a product id. No store is
// connected: the store operations do nothing. Keeps a rolling log of what its store callbacks
// report. A persistent singleton; a later copy removes its object as soon as it starts.
class PurchaseHandler : public Component {
public:
    // Empty until the first service object starts. Callers skip their request without one:
    //   if (PurchaseHandler* shop = PurchaseHandler::instance.get()) shop->Purchase(id);
    static inline Ref<PurchaseHandler> instance;

    void OnStart() override;

    void Purchase(const std::string& item);
    void getProducts();
    void Refresh();
    void Restore();

    // Entry points a connected store would report to.
    void onInitialized(bool status);
    void onProductRequestFailure(const std::string& message);
    void onRestoreComplete(const std::string& message);

    // The latest messages, each followed by a line feed.
    const std::string& logBuffer() const { return mLogBuffer; }

    static void Register(Registry& r);

private:
    // Pieces kept when the buffer is split at line feeds; the last piece is always empty, so the
    // buffer holds MAX_LOG_LINE - 1 messages.
    static constexpr int MAX_LOG_LINE = 5;

    void log(const std::string& msg);

    std::string mLogBuffer;
};

}  // namespace furrow
