#pragma once
// The exception classes of the program. Every failure travels as one of these, up to the guard.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    // The message is UTF-8. The place of the raise is taken from the caller.
    explicit Exception(std::string message);

    const std::string& Message() const noexcept { return message_; }
    void SetMessage(std::string message) { message_ = std::move(message); }
    const char* what() const noexcept override { return message_.c_str(); }
    virtual const char* ClassName() const noexcept { return "Exception"; }

    // Where the exception was raised, as the code address of the raising function.
    const void* ExceptAddress() const noexcept { return address_; }

private:
    std::string message_;
    const void* address_;
};

#define TESSIVO_EXCEPTION_CLASS(Name, Base)                                  \
    class Name : public Base {                                               \
    public:                                                                  \
        using Base::Base;                                                    \
        const char* ClassName() const noexcept override { return #Name; }    \
    }

// Dropped by the guard without a message.
TESSIVO_EXCEPTION_CLASS(EAbort, Exception);
// A control asked for something its state does not allow (focus on a hidden control, ...).
TESSIVO_EXCEPTION_CLASS(EInvalidOperation, Exception);
// The operating system or the window system refused a service.
TESSIVO_EXCEPTION_CLASS(EOSError, Exception);
