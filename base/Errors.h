#pragma once

#include <stdexcept>

namespace Base
{

/// Broken content or misuse. Failures of the network or the platform are result values, never errors.
struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// An operation that the state does not allow, such as a lookup that expects one match and finds none or several.
struct InvalidOperationError : Error
{
    using Error::Error;
};

struct InvalidArgumentError : Error
{
    using Error::Error;
};

struct ArgumentMissingError : InvalidArgumentError
{
    using InvalidArgumentError::InvalidArgumentError;
};

struct ArgumentOutOfRangeError : InvalidArgumentError
{
    using InvalidArgumentError::InvalidArgumentError;
};

/// A lesson, case or key that does not exist.
struct MissingItemError : Error
{
    using Error::Error;
};

struct NotImplementedError : Error
{
    using Error::Error;
};

struct IndexOutOfRangeError : Error
{
    using Error::Error;
};

struct DivisionByZeroError : Error
{
    using Error::Error;
};

struct OverflowError : Error
{
    using Error::Error;
};

struct NumberFormatError : Error
{
    using Error::Error;
};

/// Any other call that breaks an operation's rules.
struct UsageError : Error
{
    using Error::Error;
};

} // namespace Base
