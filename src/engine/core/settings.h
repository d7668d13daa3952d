#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vermel {

class SceneObject;
class CopyMap;

/// How a type is read from a file and copied with its object. Specialise it for a new kind of setting:
///
///     static void Read(T& value, const Data& data, SceneObject* owner);  // References are resolved from `owner`.
///     static void Repoint(T& value, const CopyMap& copies);              // Only if it holds references.
template <class T>
struct SettingType;

/// The fields of a component that scene files set and that a copy of its object takes over. Nothing else is copied.
///
/// A setting may be a bool, int, float, text, `Vec2`, `Vec3`, `Color`, `enum class`, `Ref`, `Sprite`, `Actions`, a
/// struct with a `Describe` of its own, or a vector or optional of these. Its default is the field's initial value.
class Settings {
public:
    template <class T>
    void Add(std::string_view name, T& field) {
        _fields.push_back({name, &field, &ReadAs<T>, &CopyAs<T>});
    }

    /// Leaving it out of a file is an error.
    template <class T>
    void Require(std::string_view name, T& field) {
        Add(name, field);
        _fields.back().isRequired = true;
    }

    /// The two ends of a random draw. A file that gives only the lower end above the upper one gets that fixed value.
    template <class T>
    void AddRange(std::string_view minName, T& min, std::string_view maxName, T& max) {
        Add(minName, min);
        Add(maxName, max);
        _fields.back().raiseTo = [](void* upper, const void* lower) {
            *static_cast<T*>(upper) = std::max(*static_cast<T*>(upper), *static_cast<const T*>(lower));
        };
    }

    /// A value that a file gives must lie within the bounds.
    void AddWithin(std::string_view name, int& field, int min, int max);

    /// Sets the fields from a map. Throws for an unknown, missing or unreadable setting.
    void Read(const Data& map, SceneObject* owner) const;
    /// `source` describes another instance of the same type.
    void CopyFrom(const Settings& source, const CopyMap& copies) const;

    template <class T>
    static void Repoint(T& value, const CopyMap& copies) {
        if constexpr (requires { SettingType<T>::Repoint(value, copies); }) SettingType<T>::Repoint(value, copies);
    }

private:
    struct Field {
        std::string_view name;
        void* address;
        void (*read)(void* field, const Data& data, SceneObject* owner);
        void (*copy)(void* field, const void* source, const CopyMap& copies);
        bool isRequired = false;
        void (*raiseTo)(void* field, const void* fieldBefore) = nullptr;
        std::optional<std::pair<int, int>> bounds;
    };

    template <class T>
    static void ReadAs(void* field, const Data& data, SceneObject* owner) {
        SettingType<T>::Read(*static_cast<T*>(field), data, owner);
    }
    template <class T>
    static void CopyAs(void* field, const void* source, const CopyMap& copies) {
        if (field != source) *static_cast<T*>(field) = *static_cast<const T*>(source);
        Repoint(*static_cast<T*>(field), copies);
    }

    std::vector<Field> _fields;
};

void ReadPlain(bool& value, const Data& data);
void ReadPlain(int& value, const Data& data);
void ReadPlain(float& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
void ReadPlain(Vec2& value, const Data& data);
void ReadPlain(Vec3& value, const Data& data);
void ReadPlain(Color& value, const Data& data);
/// A name, or a list of names that are flags.
int ReadEnumerator(std::span<const std::string_view> names, const Data& data);
/// The object that `data` names, seen from `owner`, or the one of its components that `fits`. Null for nothing.
Tracked* ReadReference(const Data& data, SceneObject* owner, bool (*fits)(Tracked&), const std::type_info& type);
/// The copy of a thing, or null when it lies outside what was copied.
Tracked* CopyOf(Identity original, const CopyMap& copies);

template <class T>
requires requires(T& value, const Data& data) {
    ReadPlain(value, data);
}
struct SettingType<T> {
    static void Read(T& value, const Data& data, SceneObject*) { ReadPlain(value, data); }
};

template <class T>
requires std::is_enum_v<T>
struct SettingType<T> {
    static void Read(T& value, const Data& data, SceneObject*) {
        value = static_cast<T>(ReadEnumerator(ENUM_NAMES<T>, data));
    }
};

template <class T>
struct SettingType<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, SceneObject* owner) {
        const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = Cast(ReadReference(data, owner, fits, typeid(T)));
    }
    static void Repoint(Ref<T>& value, const CopyMap& copies) {
        if (Tracked* copy = CopyOf(value.Id(), copies)) value = Cast(copy);
    }
    static Ref<T> Cast(Tracked* target) { return target ? Ref<T>(dynamic_cast<T*>(target), *target) : Ref<T>(); }
};

template <class T>
struct SettingType<std::vector<T>> {
    static void Read(std::vector<T>& values, const Data& data, SceneObject* owner) {
        values.clear();
        for (const Data& item : data.AsList()) {
            T value{};
            SettingType<T>::Read(value, item, owner);
            values.push_back(std::move(value));
        }
    }
    static void Repoint(std::vector<T>& values, const CopyMap& copies) {
        if constexpr (!std::is_arithmetic_v<T>)
            for (T& value : values) Settings::Repoint(value, copies);
    }
};

template <class T>
struct SettingType<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, SceneObject* owner) {
        value.reset();
        if (!data.IsNothing()) SettingType<T>::Read(value.emplace(), data, owner);
    }
    static void Repoint(std::optional<T>& value, const CopyMap& copies) {
        if (value) Settings::Repoint(*value, copies);
    }
};

template <class T>
requires requires(T& value, Settings& settings) {
    value.Describe(settings);
}
struct SettingType<T> {
    static void Read(T& value, const Data& data, SceneObject* owner) {
        Settings settings;
        value.Describe(settings);
        settings.Read(data, owner);
    }
    static void Repoint(T& value, const CopyMap& copies) {
        Settings settings;
        value.Describe(settings);
        settings.CopyFrom(settings, copies);
    }
};

}  // namespace vermel
