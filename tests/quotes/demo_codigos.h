#pragma once

// Codes of the demo rows (db/demo and the demo's security data) that the approval tests rely on.

// General quotations: pending an answer of "Gerencia" (made by lfernandez), another pending one,
// and one being prepared.
constexpr int kPendiente = 4;
constexpr int kOtraPendiente = 6;
constexpr int kEnArmado = 3;

// Users: a member of "Cotizadores" and the two managers of "Gerencia".
constexpr int kMrodriguez = 1;
constexpr int kCpereira = 3;
constexpr int kAsosa = 4;
