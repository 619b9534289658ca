/*
 * Writes a condition back as script text, choosing the wording by kind. Text puts the kind's
 * keyword first, then the selector, name or quoted text it needs, and leaves comparisons to the
 * number's own Text. Kinds that compare several values get them from Values and add the tolerance
 * themselves.
 */
#include "player/Condition.hpp"

#include "player/ScriptText.hpp"

namespace furrow {

// Joins the stored value strings with single spaces and does not reformat them: 1, 2.50 and 3 give
// "1 2.50 3".
std::string Condition::Values() const {
    std::string s;
    for (const std::string& v : valuesText) s += (s.empty() ? "" : " ") + v;
    return s;
}

std::string Condition::Text() const {
    // Prepared once for the many kinds that name an object; kinds such as Scene and Toast do not
    // use it.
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
            // One kind covers both sorts of saved value: isText chooses a quoted text after an
            // equals sign, otherwise the number supplies the whole comparison.
            return "key " + ScriptText::Word(name) + " " +
                   (isText ? "= " + ScriptText::Quote(text) : number.Text());
        case Kind::KeyAbsent:
            return "key " + ScriptText::Word(name) + " absent";
        case Kind::Text:
            return "text " + sel + " = " + ScriptText::Quote(text);
        case Kind::Fill:
            // No operator is written here, so it has to come from number.Text(); the other numeric
            // kinds rely on the same.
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
        case Kind::Exists:
            return "exists " + sel;
        case Kind::Position:
            // Only the tolerance is taken from number, as its text; the values to compare with
            // come from Values. Angles and Colour are built the same way.
            return "position " + sel + " ~= " + Values() + " within " + number.toleranceText;
        case Kind::Distance:
            // Takes two objects: selector is written first and other second, each passed through
            // Word on its own.
            return "distance " + sel + " " + ScriptText::Word(other.Text()) + " " + number.Text();
        case Kind::Angles:
            return "angles " + sel + " ~= " + Values() + " within " + number.toleranceText;
        case Kind::Enabled:
            return "enabled " + sel;
        // TextContains, TextMatches and TextNumber start with the same word as Kind::Text; what
        // comes after the selector tells the four apart.
        case Kind::TextContains:
            return "text " + sel + " contains " + ScriptText::Quote(text);
        case Kind::TextMatches:
            return "text " + sel + " matches " + ScriptText::Quote(text);
        case Kind::TextNumber:
            return "text " + sel + " " + number.Text();
        case Kind::Colour:
            return "colour " + sel + " ~= " + Values() + " within " + number.toleranceText;
        case Kind::Alpha:
            return "alpha " + sel + " " + number.Text();
        case Kind::Texture:
            return "texture " + sel + " = " + ScriptText::Quote(text);
        case Kind::AudioPlaying:
            return "audio " + sel + " playing";
        case Kind::Pitch:
            return "pitch " + sel + " " + number.Text();
        case Kind::SourceVolume:
            return "source-volume " + sel + " " + number.Text();
        case Kind::ClickVolume:
            // Shares its first word with Kind::Clicks, and the word volume marks the difference.
            return "clicks volume " + number.Text();
        case Kind::Count:
            // What is counted decides the arguments: clicks take none, notes a name and a text,
            // the rest a text only.
            switch (counted) {
                case Counted::Click:
                    return "count click " + number.Text();
                case Counted::Note:
                    return "count note " + ScriptText::Word(name) + " " + ScriptText::Quote(text) + " " +
                           number.Text();
                case Counted::Log:
                case Counted::Toast:
                case Counted::Url:
                    // Starts from a std::string because two plain character pointers cannot be
                    // added. The last arm stands for anything but Log and Toast, so a further case
                    // sharing this return would need its own arm.
                    return std::string("count ") +
                           (counted == Counted::Log     ? "log "
                            : counted == Counted::Toast ? "toast "
                                                        : "url ") +
                           ScriptText::Quote(text) + " " + number.Text();
            }
            // Reached only when counted holds a value outside its enum, and gives an empty text.
            return {};
    }
    return {};
}

}  // namespace furrow
