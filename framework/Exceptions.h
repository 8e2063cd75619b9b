#pragma once
// The errors the framework containers raise to their callers: argument errors (with the name of the
// parameter at fault), key-not-found, invalid-operation (an enumeration outlived a change of its
// table), not-supported (a change asked of a read-only view) and invalid-conversion.
// Message() is the error's own text; what() adds the parameter name when there is one.
#include <stdexcept>
#include <string>

class ArgumentException : public std::invalid_argument {
 public:
  explicit ArgumentException(std::string aMessage, std::string aParamName = {})
      : std::invalid_argument(Compose(aMessage, aParamName)), mMessage(std::move(aMessage)),
        mParamName(std::move(aParamName)) {}
  const std::string& Message() const { return mMessage; }
  const std::string& ParamName() const { return mParamName; }

 private:
  static std::string Compose(const std::string& aMessage, const std::string& aParamName) {
    return aParamName.empty() ? aMessage : aMessage + " (Parameter '" + aParamName + "')";
  }
  std::string mMessage;
  std::string mParamName;
};

// A missing (null) argument.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string aParamName)
      : ArgumentException("Value cannot be null.", std::move(aParamName)) {}
};

// An argument outside the range the operation accepts.
class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(std::string aParamName,
                                       std::string aMessage = "Specified argument was out of the range of valid values.")
      : ArgumentException(std::move(aMessage), std::move(aParamName)) {}
};

class KeyNotFoundException : public std::runtime_error {
 public:
  explicit KeyNotFoundException(const std::string& aMessage) : std::runtime_error(aMessage) {}
  std::string Message() const { return what(); }
};

class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(const std::string& aMessage) : std::logic_error(aMessage) {}
  std::string Message() const { return what(); }
};

class NotSupportedException : public std::logic_error {
 public:
  explicit NotSupportedException(const std::string& aMessage) : std::logic_error(aMessage) {}
  std::string Message() const { return what(); }
};

class InvalidCastException : public std::logic_error {
 public:
  explicit InvalidCastException(const std::string& aMessage) : std::logic_error(aMessage) {}
  std::string Message() const { return what(); }
};
