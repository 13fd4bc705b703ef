// A value kept apart from its owner: copied and assigned as the value itself, while the
// owner's header names its type only. The owner declares its special members and defines
// them where the type is complete, so an edit to the value's type rebuilds only its users.
#pragma once

#include <memory>

template <class T>
class Indirect {
public:
    Indirect() : valeur_(std::make_unique<T>()) {}
    Indirect(const Indirect& autre) : valeur_(std::make_unique<T>(*autre.valeur_)) {}
    Indirect& operator=(const Indirect& autre)
    {
        *valeur_ = *autre.valeur_;
        return *this;
    }
    ~Indirect() = default;

    T& operator*() const { return *valeur_; }
    T* operator->() const { return valeur_.get(); }

private:
    std::unique_ptr<T> valeur_; // never empty
};
