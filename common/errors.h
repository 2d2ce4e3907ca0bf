#pragma once

#include <exception>
#include <string>

namespace vorneta {

// Every failure the program can meet while handling an event. One guard around every
// handler catches this base and shows the message in the error box.
class Failure : public std::exception
{
public:
    explicit Failure(std::string message) : message_(std::move(message)) {}
    const char *what() const noexcept override { return message_.c_str(); }
    const std::string &message() const noexcept { return message_; }

private:
    std::string message_;
};

// Text typed into an edit box that is not a number.
class ConversionError : public Failure
{
public:
    explicit ConversionError(const std::string &text);
};

// A fault in the program's own bounds, never a matter of input: an internal number grown
// past the room made for it. It ends the computation like any other failure.
class InternalError : public Failure
{
public:
    explicit InternalError(const std::string &what);
};

// The three floating-point faults; they end the computation that caused them.
class FloatFault : public Failure
{
public:
    using Failure::Failure;
};

class FloatDivideByZero : public FloatFault
{
public:
    FloatDivideByZero();
};

class FloatInvalidOperation : public FloatFault
{
public:
    FloatInvalidOperation();
};

class FloatOverflow : public FloatFault
{
public:
    FloatOverflow();
};

// A file that could not be written. The message is all it carries: the error box shows it.
class FileError : public Failure
{
public:
    // The message for a cause number of the file-error table: 2 "File not found", 3 "Invalid
    // filename", 4 "Too many open files", 5 "File access denied", any other "I/O error %d".
    explicit FileError(int code);
    // "I/O error %d" with the system's own error number, even where that number is also one of
    // the causes above (EIO is 5 on Linux, which is not a refusal of access).
    static FileError ioError(int number);

private:
    explicit FileError(std::string message);
};

// A lesson that cannot be opened or saved: the message names the file and, where the fault
// lies on one, the line (in Polish).
class LessonError : public Failure
{
public:
    using Failure::Failure;
};

// The text the error box shows for a failure: the message, followed by a full stop when
// its last character comes after the full stop in the character table.
std::string errorBoxText(const std::string &message);

// The error box's title, the application's title: "Współpraca aplikacji z pomocą Windows".
const char *errorBoxTitle();

}  // namespace vorneta
