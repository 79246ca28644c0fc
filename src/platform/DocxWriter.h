#pragma once
// Office Open XML (.docx) writer of the built-in Word backend's document model.
// The same model always gives the same bytes.
#include <stdexcept>
#include <string>

#include "DocxModel.h"

namespace platform::docx {

class EDocxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text of the main part (word/document.xml) and of the style part.
std::string DocumentXml(const TDocument& doc);
std::string StylesXml(const TDocument& doc);

// The whole package; throws EDocxError when the zip cannot be built.
std::string BuildDocx(const TDocument& doc);

}  // namespace platform::docx
