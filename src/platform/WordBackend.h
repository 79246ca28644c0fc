#pragma once
// The built-in Word backend: where COM is not available, "Word.Application"
// is an object model of our own that records what the writer does into a
// document model and, when the application is released after being made
// visible, saves it as a .docx in the user's private temporary folder and
// hands the path to the document opener (DocumentOpener.h).
#include "Automation.h"
#include "DocxModel.h"

namespace platform {

// The model behind a Document object of this backend (Documents.Add,
// ActiveDocument); throws EAutomationError for any other object.
const docx::TDocument& DocumentModel(const TAutomationObject& document);

// A new application object of the built-in backend.
TAutomationRef CreateBuiltInWord();

}  // namespace platform
