// SPDX-License-Identifier: MIT
// The design on the core given, or on the first lamination that fits.
#include "design/transformer.hpp"

#include "design/on_core.hpp"

namespace design {

Design_result design_transformer(const Design_inputs& in)
{
    if (const auto rejection = validate(in))
        return {rejection, {}};
    switch (in.core.kind) {
    case Core_kind::lamination:
        return design_on_core(in, lamination_core(laminations()[in.core.lamination], in.core.S),
                              in.core.lamination);
    case Core_kind::custom:
        return design_on_core(in, in.core.custom, std::nullopt);
    case Core_kind::automatic:
        break;
    }
    // Square stacked, smallest first; a lamination that cannot be designed
    // on does not fit either.
    for (std::size_t row = 0; row < laminations().size(); ++row) {
        const Lamination& lamination = laminations()[row];
        Design_result result = design_on_core(in, lamination_core(lamination, lamination.a), row);
        if (!result.rejection && result.design.fits)
            return result;
    }
    return {Rejection{Rejection_reason::no_lamination_fits}, {}};
}

}  // namespace design
