/*
 * Provides the purchase service singleton and a short log of what its callbacks report. The first
 * object to start becomes the instance and survives scene changes. The store requests have empty
 * bodies, while the callbacks format a message and pass it to log, which trims the buffer and
 * forwards the message to the engine log.
 */
#include "game/promo/PurchaseHandler.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

namespace furrow {

void PurchaseHandler::OnStart() {
    if (!instance) {
        instance = this;
        Object::KeepAcrossScenes(sceneObject());
        return;
    }
    // The comparison spares the kept instance should its own OnStart run again.
    if (instance.get() != this) Object::DestroyImmediate(sceneObject());
}

void PurchaseHandler::Purchase(const std::string& /*item*/) {}
void PurchaseHandler::getProducts() {}
void PurchaseHandler::Refresh() {}
void PurchaseHandler::Restore() {}

void PurchaseHandler::onInitialized(bool status) { log(std::string("Init ") + (status ? "True" : "False")); }

void PurchaseHandler::onProductRequestFailure(const std::string& message) {
    log("onProductRequestFailure: " + message);
}

void PurchaseHandler::onRestoreComplete(const std::string& message) { log("onRestoreComplete: " + message); }

void PurchaseHandler::log(const std::string& msg) {
    mLogBuffer += msg;
    mLogBuffer += '\n';
    std::vector<std::string_view> pieces;
    std::string_view rest = mLogBuffer;
    for (std::size_t at = rest.find('\n'); at != std::string_view::npos; at = rest.find('\n')) {
        pieces.push_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    pieces.push_back(rest);
    // With messages a to d stored, adding e gives six pieces, the empty end included; the last
    // five are kept, leaving b to e. A message with its own line feed takes up more than one
    // piece.
    if (pieces.size() > static_cast<std::size_t>(MAX_LOG_LINE)) {
        std::string kept;
        for (std::size_t i = pieces.size() - static_cast<std::size_t>(MAX_LOG_LINE); i < pieces.size(); ++i) {
            kept.append(pieces[i]);
            if (i + 1 < pieces.size()) kept += '\n';
        }
        // The pieces point into mLogBuffer, so the trimmed text is built apart and moved in only
        // after they have been read.
        mLogBuffer = std::move(kept);
    }
    Log::Info(msg);
}

void PurchaseHandler::Register(Registry& r) {
    r.Type<PurchaseHandler>("PurchaseHandler")
        .Method("Purchase", &PurchaseHandler::Purchase)
        .Method("getProducts", &PurchaseHandler::getProducts)
        .Method("Refresh", &PurchaseHandler::Refresh)
        .Method("Restore", &PurchaseHandler::Restore)
        .Method("onInitialized", &PurchaseHandler::onInitialized)
        .Method("onProductRequestFailure", &PurchaseHandler::onProductRequestFailure)
        .Method("onRestoreComplete", &PurchaseHandler::onRestoreComplete);
}

}  // namespace furrow
