// Which interface element a tap lands on.
//
// Screen-space canvases are searched from the one drawn last (highest sortingOrder, later
// in the scene on ties); inside a canvas, later siblings and deeper children are drawn on
// top, so they are tested first. Inactive nodes (and their subtrees) and world-space
// canvases are skipped.
//
// A node catches a tap when its UiRect, through the node's world matrix (so its scale and
// rotation count; a node scaled to zero catches nothing), contains the point and it has a
// tap catcher: an enabled UiImage or UiText with raycastTarget, or an enabled UiButton.
// A CanvasGroup with blocksRaycasts off hides its subtree from taps.
//
// The topmost catcher ends the search. The tap goes to the nearest enabled UiButton on it
// or above it; when that button does not accept taps (not interactable), the tap is
// absorbed: nothing below gets it. A catcher with no button above it absorbs it too.
//
// Rects are read as laid out: run layoutCanvas first when layout containers or the screen
// size changed (UiInput::dispatch does).
#pragma once

#include "platform/core/math.h"

namespace platform {

class World;
class Node;
class Canvas;
class UiButton;
class UiRect;

struct UiHit {
  Node* node = nullptr;         // the topmost catcher, or nullptr
  Canvas* canvas = nullptr;     // its canvas
  UiButton* button = nullptr;   // the button that would get the tap (accepting or not)
  [[nodiscard]] bool pressesButton() const;
};

// `canvasPoint` is in canvas coordinates (the same in every screen canvas).
UiHit raycastUi(World& world, Vec2 canvasPoint);
// The button that a tap at the point presses, or nullptr (nothing there, or absorbed).
UiButton* hitTest(World& world, Vec2 canvasPoint);
// The same for window pixels (origin top left), each canvas converting with its own scale.
UiHit raycastUiScreen(World& world, Vec2 screenPixels, Vec2 screenSize);
UiButton* hitTestScreen(World& world, Vec2 screenPixels, Vec2 screenSize);

// Whether the drawn rect of `rect` contains a point of its canvas's plane (through the
// node's world matrix, projected straight onto the canvas).
bool rectContains(const UiRect& rect, const Canvas& canvas, Vec2 canvasPoint);

}  // namespace platform
