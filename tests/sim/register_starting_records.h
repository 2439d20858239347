#pragma once
// A starting set of records for a simulated cash register, so that reading works at once:
// five goods, three cashiers (drivers on model 4), three packages and three goods groups, in the
// layouts of the register's model, and on model 6 three parking tickets. Names travel in
// Mazovia, as the register keeps them.
#include "sim/register_db_store.h"
#include "sim/register_persona.h"

namespace sim {

// Programs the records into the store through its own "#p", so each has the layout the store
// accepts (the parking tickets, which are never programmed, straight into the store), and makes
// the counts of "$z" (goods, cashiers, packages, groups, tickets) tell them. Returns
// the number of records the store refused (0 unless this list and the store disagree).
int WstawRekordyPoczatkowe(BazaDanychKasy& baza, StanKasy& stan);

}  // namespace sim
