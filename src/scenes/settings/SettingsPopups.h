#pragma once

namespace liftora {

/// The settings and the rating popup.
void RegisterSettingsPopups();

} // namespace liftora
