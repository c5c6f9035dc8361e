#pragma once

#include <type_traits>

#include "engine/core/name.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

/// The one value that a call by name can carry. The method takes from it the type that it wants.
struct Argument {
    float number = 0;
    Name text;

    /// From the way data writes it: "5", "0.4", "true", "menu".
    static Argument parse(std::string_view text);

    template <class T>
    T as() const {
        if constexpr (std::is_same_v<T, Name>) {
            return text;
        } else if constexpr (std::is_convertible_v<std::string, T>) {
            return text.string();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(static_cast<int>(number));
        } else {
            return static_cast<T>(number);
        }
    }
};

/// Walks the methods that animation events, delayed calls, buttons and signals may reach:
///
///     void Gate::listCalls(Calls& calls) { calls("AnimEnd", &Gate::AnimEnd); }
///
/// A method takes nothing or one value. One that returns a `Routine` is started.
class Calls {
public:
    /// Without an argument the walk only finds out whether `wanted` is listed.
    Calls(Component& receiver, Name wanted, const Argument* argument)
        : receiver_(receiver), wanted_(wanted), argument_(argument) {}

    template <class Class, class Result, class... Parameter>
    Calls& operator()(Name name, Result (Class::*method)(Parameter...)) {
        return offer<Class, Result, Parameter...>(name, method);
    }
    template <class Class, class Result, class... Parameter>
    Calls& operator()(Name name, Result (Class::*method)(Parameter...) const) {
        return offer<Class, Result, Parameter...>(name, method);
    }

    bool found() const { return found_; }

private:
    template <class Class, class Result, class... Parameter, class Method>
    Calls& offer(Name name, Method method) {
        if (found_ || name != wanted_) return *this;
        found_ = true;
        if (!argument_) return *this;
        auto& receiver = static_cast<Class&>(receiver_);
        if constexpr (std::is_same_v<Result, Routine>) {
            receiver.start((receiver.*method)(argument_->as<std::decay_t<Parameter>>()...));
        } else {
            (receiver.*method)(argument_->as<std::decay_t<Parameter>>()...);
        }
        return *this;
    }

    Component& receiver_;
    Name wanted_;
    const Argument* argument_;
    bool found_ = false;
};

}  // namespace engine
