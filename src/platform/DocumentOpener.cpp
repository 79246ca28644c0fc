#include "DocumentOpener.h"

#include <utility>

namespace platform {

namespace {
TDocumentOpener& Opener() {
  static TDocumentOpener opener;
  return opener;
}
}  // namespace

TDocumentOpener SetDocumentOpener(TDocumentOpener opener) {
  return std::exchange(Opener(), std::move(opener));
}

void OpenDocument(const std::string& path) {
  if (const TDocumentOpener& opener = Opener()) opener(path);
}

}  // namespace platform
