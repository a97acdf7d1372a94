// The eight shapes of airports and goods.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velarion {

/// Circle, square, triangle, hexagon, rhombus, quarter circle, semicircle, cross. New goods draw these
/// numbers.
enum class Shape { kruh = 1, stvorec, trojuholnik, sestuholnik, kosostvorec, stvrtkruh, polkruh, kriz };

// Its size sets the length of PerShape, so a new shape has to be added here as well as to the
// enum.
inline constexpr std::array allShapes{Shape::kruh,        Shape::stvorec,     Shape::trojuholnik,
                                      Shape::sestuholnik, Shape::kosostvorec, Shape::stvrtkruh,
                                      Shape::polkruh,     Shape::kriz};

template <class T>
struct PerShape {
    // The shapes count from 1 and the array from 0: kruh (1) is at 0, kriz (8) at 7.
    constexpr T& operator[](Shape shape) { return values[static_cast<std::size_t>(shape) - 1]; }
    constexpr const T& operator[](Shape shape) const { return values[static_cast<std::size_t>(shape) - 1]; }
    bool operator==(const PerShape&) const = default;

    std::array<T, allShapes.size()> values{};
};

// In the order of the enum, since a word's place alone ties it to its shape.
inline constexpr PerShape<std::string_view> shapeWords{
    {"kruh", "stvorec", "trojuholnik", "sestuholnik", "kosostvorec", "stvrtkruh", "polkruh", "kriz"}};

// Needs an exact match, case included; an unknown word gives nullopt.
constexpr std::optional<Shape> shapeNamed(std::string_view word) {
    for (const Shape shape : allShapes) {
        if (shapeWords[shape] == word) return shape;
    }
    return std::nullopt;
}

}  // namespace velarion
