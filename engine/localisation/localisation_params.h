#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localisation/localisation.h"
#include "engine/scene/behaviour.h"

namespace Engine {

// Anything on an object that shows localised text and must refresh when the parameters on
// that object change (LocalisedText).
struct ILocalisationTarget {
    virtual ~ILocalisationTarget() = default;
    // Rewrites the text; without force, only when active and something changed.
    virtual void OnLocalize(bool force) = 0;
};

// The parameter holder of a localised text: values for the "{[name]}" placeholders of the
// translations shown by the localised texts on the same object. Each change refreshes them.
class LocalisationParams : public Behaviour {
public:
    // A `localise` value is itself a term: its translation is shown when there is one.
    void SetParameterValue(std::string_view name, std::string value, bool localise = true);
    // "Count1" = values[0], "Count2" = values[1], ...: the numbered parameters the game's
    // terms use. One refresh at the end.
    void SetNumberedParameters(const std::vector<std::string>& values, bool localise = true,
                               std::string_view prefix = "Count");
    std::optional<std::string> GetParameterValue(std::string_view name) const;
    void ClearParameters();
    const std::vector<LocalisationParameter>& parameters() const { return parameters_; }

private:
    void Set(std::string_view name, std::string value, bool localise);
    void Refresh();

    std::vector<LocalisationParameter> parameters_;
};

}  // namespace Engine
