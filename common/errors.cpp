/*
 * Builds the message text for each failure type: fixed wording for the float faults and conversion
 * errors, a small table with a numbered fallback for file-error causes, and the error box's text
 * and title.
 */
#include "common/errors.h"

namespace vorneta {

ConversionError::ConversionError(const std::string &text)
    : Failure("'" + text + "' is not a valid floating point value")
{}

InternalError::InternalError(const std::string &what) : Failure("Internal error: " + what) {}

FloatDivideByZero::FloatDivideByZero() : FloatFault("Floating point division by zero") {}
FloatInvalidOperation::FloatInvalidOperation() : FloatFault("Invalid floating point operation") {}
FloatOverflow::FloatOverflow() : FloatFault("Floating point overflow") {}

static std::string fileErrorMessage(int code)
{
    switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    // Any code outside 2 to 5, including 0 and negatives, falls here; for example, 7 gives "I/O
    // error 7".
    default: return "I/O error " + std::to_string(code);
    }
}

FileError::FileError(int code) : Failure(fileErrorMessage(code)) {}

FileError::FileError(std::string message) : Failure(std::move(message)) {}

FileError FileError::ioError(int number)
{
    return FileError("I/O error " + std::to_string(number));
}

std::string errorBoxText(const std::string &message)
{
    // The cast makes UTF-8 lead bytes count as above '.'. So "Disk full" gains a stop, while
    // "Done." and "Stop!" ('!' sorts below '.') stay as they are, and an empty message stays
    // empty.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

const char *errorBoxTitle()
{
    return "Współpraca aplikacji z pomocą Windows";
}

}  // namespace vorneta
