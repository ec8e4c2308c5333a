/*
 * Carries the value or the error of an API call, together with the status code and body of the
 * reply. Success and Failure are the ways to make one, as the constructor is private, and they set
 * the flag that Value checks.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Velmora {

// The outcome of one call of the HTTP API.
template <class T>
class Result {
 public:
  static Result Success(T value, int statusCode, std::string body) {
    return Result(std::move(value), {}, statusCode, std::move(body), true);
  }
  static Result Failure(std::string error, int statusCode = 0, std::string body = {}) {
    // The value member exists in a failure too, so T must be constructible from empty braces.
    return Result({}, std::move(error), statusCode, std::move(body), false);
  }

  bool IsSuccess() const { return _isSuccess; }
  // Throws after a failure, so ask IsSuccess first.
  const T& Value() const {
    if (!_isSuccess) throw std::logic_error("Failed API result does not contain value.");
    return _value;
  }
  // After a failure this is the empty T. The reference is valid only as long as the result itself.
  const T& ValueOrDefault() const { return _value; }
  const std::string& Error() const { return _error; }
  // 0 when no answer came.
  int StatusCode() const { return _statusCode; }
  const std::string& Body() const { return _body; }

 private:
  Result(T value, std::string error, int statusCode, std::string body, bool isSuccess)
      : _value(std::move(value)),
        _error(std::move(error)),
        _statusCode(statusCode),
        _body(std::move(body)),
        _isSuccess(isSuccess) {}

  T _value;
  std::string _error;
  int _statusCode;
  std::string _body;
  bool _isSuccess;
};

}  // namespace Velmora
