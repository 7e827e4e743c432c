// The carrier templates the levels at sea create ("Carriers/CarrierBramel", "Carriers/CarrierTirna").
#pragma once

namespace CarrierTemplates {

void Register();

}  // namespace CarrierTemplates
