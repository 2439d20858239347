#pragma once
// The last element of a list a test inspects, or an empty one when the list is empty: a fault
// that sends or records nothing then fails its check instead of ending the test program.
#include <vector>

namespace testy {

template <class T>
T Ostatni(const std::vector<T>& lista) {
    return lista.empty() ? T{} : lista.back();
}

}  // namespace testy
