#pragma once
// Fits a panel to the size of its text: every frame in which the text, the panel's size or the axes
// changed, the text's preferred size within the bounds, clamped and padded, becomes the panel's size
// on the controlled axes (and the label's too, when asked). It does nothing until Refresh has found
// its label and rectangles (scene data binds Refresh).
#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class RectTransform;
class Text;

class TextSizer : public Component {
  JR_COMPONENT(TextSizer)
 public:
  enum class Mode : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

  TextSizer() = default;

  // Scene data.
  Handle<::Text> Text;                 // the label whose text drives the panel
  bool ResizeTextObject = true;        // resize the label's own rectangle too
  Vector2 Padding{0, 0};               // added to the text's size
  Vector2 MaxSize{1000, std::numeric_limits<float>::infinity()};  // upper bounds on the controlled axes
  Vector2 MinSize{0, 0};               // lower bounds on the controlled axes
  Mode ControlAxes = Mode::Both;       // the axes the sizer controls

  // Bounds of the text's size: the Min/MaxSize component on a controlled axis, otherwise the panel's
  // present size on that axis less the padding.
  virtual float MinX() const;
  virtual float MinY() const;
  virtual float MaxX() const;
  virtual float MaxY() const;
  // Resize at the next frame; finds the label's and the panel's rectangles.
  virtual void Refresh();

 protected:
  void Update() override;

 private:
  bool Controls(Mode aAxis) const { return (static_cast<int>(ControlAxes) & static_cast<int>(aAxis)) != 0; }
  Vector2 SelfSize() const;

  std::string _lastText;                  // the text at the last resize
  Mode _lastControlAxes = Mode::None;     // ControlAxes at the last resize
  Vector2 _lastSize{0, 0};                // the panel's size after the last resize
  bool _forceRefresh = false;             // resize at the next frame
  bool _isTextNull = true;                // no label known: the sizer does nothing
  Handle<RectTransform> _textRectTransform;  // the label's rectangle
  Handle<RectTransform> _selfRectTransform;  // the panel's rectangle
};
