#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

namespace game {

/// A comic speech bubble whose tail ends at its object. It slides sideways to stay within its part of the screen.
class SpeechBubble : public engine::Widget {
public:
    engine::Picture body;  ///< A square whose corners keep their size when it is stretched.
    engine::Picture tail;
    engine::TextStyle style;
    engine::Color color;
    float left = 0;
    float right = 1280;

    void listFields(engine::Fields& fields) override;
    bool veils() const override { return text_.empty(); }
    void onFrame() override { age_ += frameTime(); }
    void draw(engine::Painter& painter, const engine::Look& look) const override;

    /// Pops up with a text that takes this much room.
    void show(const std::string& text, engine::Vec2 textSize);
    void clear() { text_.clear(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    engine::Vec2 size_;
    float age_ = 0;
};

}  // namespace game
