// A dynamically typed value as found in property-list dictionaries: nothing, a boolean, an
// integer, a real, a string, an array or a dictionary. Arrays and dictionaries nest freely and
// copy deeply. The as...() conversions are lenient (a string "12" reads as the integer 12, a
// missing value as 0 or ""), because data files written by hand are not always exact.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
// Ordered by key, so a written dictionary comes out the same every time.
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueVector = std::vector<Value>;

class Value {
public:
    enum class Type { None, Bool, Integer, Real, String, Vector, Map };

    Value() = default;
    Value(bool b) : data_(b) {}
    Value(int i) : data_(int64_t{i}) {}
    Value(int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(float f) : data_(double{f}) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(ValueVector v);
    Value(ValueMap m);

    Value(const Value& other);
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&&) noexcept = default;
    ~Value();

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::None; }

    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    std::string asString() const;
    // An empty container when the value is of another kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, std::unique_ptr<ValueVector>,
                 std::unique_ptr<ValueMap>>
        data_;
};

} // namespace engine
