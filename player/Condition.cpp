#include "player/Condition.hpp"

#include "player/ScriptText.hpp"

namespace furrow {

std::string Condition::Text() const {
    const std::string sel = ScriptText::Word(selector.Text());
    switch (kind) {
        case Kind::Shown:
            return "shown " + sel;
        case Kind::Hidden:
            return "hidden " + sel;
        case Kind::SelfActive:
            return "self-active " + sel;
        case Kind::Interactable:
            return "interactable " + sel;
        case Kind::Scene:
            return "scene " + ScriptText::Word(name);
        case Kind::Key:
            return "key " + ScriptText::Word(name) + " " +
                   (isText ? "= " + ScriptText::Quote(text) : number.Text());
        case Kind::KeyAbsent:
            return "key " + ScriptText::Word(name) + " absent";
        case Kind::Text:
            return "text " + sel + " = " + ScriptText::Quote(text);
        case Kind::Fill:
            return "fill " + sel + " " + number.Text();
        case Kind::TimeScale:
            return "time-scale " + number.Text();
        case Kind::Volume:
            return "volume " + number.Text();
        case Kind::Toast:
            return "toast " + ScriptText::Quote(text);
        case Kind::Url:
            return "url " + ScriptText::Quote(text);
        case Kind::Log:
            return "log " + ScriptText::Quote(text);
        case Kind::VehicleSpeed:
            return "vehicle-speed " + number.Text();
        case Kind::CurrentVehicle:
            return "current-vehicle " + sel;
        case Kind::Clicks:
            return "clicks " + number.Text();
        case Kind::Value:
            return "value " + sel + " " + number.Text();
        case Kind::Note:
            return "note " + ScriptText::Word(name) + " " + ScriptText::Quote(text);
        case Kind::NoteCount:
            return "note-count " + ScriptText::Word(name) + " " + ScriptText::Quote(text) + " " + number.Text();
    }
    return {};
}

}  // namespace furrow
