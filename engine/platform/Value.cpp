/*
 * Converts, copies and compares the kinds a Value can hold. The kind is the index of the
 * alternative in data_, which getType() casts to Type, so the enum and the variant must list their
 * kinds in the same order. The as...() methods switch on that kind and leave parsing and rounding
 * to the helpers here, which answer unusable input with a limit or zero instead of failing.
 */
#include "engine/platform/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// The container accessors return references, so a value of another kind needs an empty object that
// outlives the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Leading blanks and a sign allowed, trailing text ignored, like atoi, but without its
// undefined behaviour on overflow: strtoll saturates out-of-range values.
int64_t parseInteger(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

// from_chars takes neither leading blanks nor a plus sign, so both are skipped by hand: " +2.5x"
// gives 2.5, and text without a number gives 0.
double parseReal(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    if (*first == '+')
        ++first;
    double v = 0.0;
    auto result = std::from_chars(first, last, v);
    if (result.ec == std::errc())
        return v;
    // from_chars leaves v untouched when the number is out of range, so the result is chosen
    // below: "1e999" gives infinity, "-1e999" minus infinity and "1e-999" zero.
    if (result.ec != std::errc::result_out_of_range)
        return 0.0;
    // Too large or too small for a double: infinity or zero, by the exponent's sign.
    std::string_view number(first, static_cast<size_t>(last - first));
    size_t exponent = number.find_first_of("eE");
    bool tiny =
        exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
    if (tiny)
        return 0.0;
    return *first == '-' ? -HUGE_VAL : HUGE_VAL;
}

int64_t realToInteger(double d) {
    if (std::isnan(d))
        return 0;
    // The bound is 2^63, one above the largest int64_t; casting a real that large would be
    // undefined. Within the bounds the cast drops the fraction: -2.7 gives -2.
    if (d >= 9.2233720368547758e18)
        return std::numeric_limits<int64_t>::max();
    if (d <= -9.2233720368547758e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

// to_chars writes the shortest text that reads back as the same double, such as "0.1" or "2". It
// adds no terminator, so the end comes from result.ptr.
std::string realToString(double d) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, result.ptr);
}

} // namespace

Value::Value(ValueVector v) : data_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap m) : data_(std::make_unique<ValueMap>(std::move(m))) {}
Value::~Value() = default;

Value::Value(const Value& other) {
    *this = other;
}

Value& Value::operator=(const Value& other) {
    if (this == &other)
        return *this;
    switch (other.getType()) {
    // Copying the container copies its elements through this same operator, so nested arrays and
    // dictionaries are duplicated all the way down.
    case Type::Vector:
        data_ = std::make_unique<ValueVector>(other.asValueVector());
        break;
    case Type::Map:
        data_ = std::make_unique<ValueMap>(other.asValueMap());
        break;
    case Type::None:
        data_ = std::monostate{};
        break;
    case Type::Bool:
        data_ = std::get<bool>(other.data_);
        break;
    case Type::Integer:
        data_ = std::get<int64_t>(other.data_);
        break;
    case Type::Real:
        data_ = std::get<double>(other.data_);
        break;
    case Type::String:
        data_ = std::get<std::string>(other.data_);
        break;
    }
    return *this;
}

bool Value::asBool() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_);
    case Type::Integer:
        return std::get<int64_t>(data_) != 0;
    case Type::Real:
        return std::get<double>(data_) != 0.0;
    case Type::String: {
        const std::string& s = std::get<std::string>(data_);
        // Any other text is true, "no" and "False" included.
        return !(s.empty() || s == "0" || s == "false");
    }
    default:
        return false;
    }
}

int64_t Value::asInt64() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer:
        return std::get<int64_t>(data_);
    case Type::Real:
        return realToInteger(std::get<double>(data_));
    case Type::String:
        return parseInteger(std::get<std::string>(data_));
    default:
        return 0;
    }
}

int Value::asInt() const {
    int64_t v = asInt64();
    // Clamped rather than cut to the low bits: with a 32-bit int, 3000000000 gives 2147483647.
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Integer:
        return static_cast<double>(std::get<int64_t>(data_));
    case Type::Real:
        return std::get<double>(data_);
    case Type::String:
        return parseReal(std::get<std::string>(data_));
    default:
        return 0.0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_) ? "true" : "false";
    case Type::Integer:
        return std::to_string(std::get<int64_t>(data_));
    case Type::Real:
        return realToString(std::get<double>(data_));
    case Type::String:
        return std::get<std::string>(data_);
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const {
    return getType() == Type::Vector ? *std::get<std::unique_ptr<ValueVector>>(data_) : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    return getType() == Type::Map ? *std::get<std::unique_ptr<ValueMap>>(data_) : kEmptyMap;
}

bool Value::operator==(const Value& other) const {
    if (getType() != other.getType())
        return false;
    // The kinds match by now, so integer 1 and real 1.0 have already been told apart. Containers
    // are compared by contents, because comparing data_ would compare the pointers and find two
    // equal copies different.
    switch (getType()) {
    case Type::None:
        return true;
    case Type::Vector:
        return asValueVector() == other.asValueVector();
    case Type::Map:
        return asValueMap() == other.asValueMap();
    default:
        return data_ == other.data_;
    }
}

} // namespace engine
