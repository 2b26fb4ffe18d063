#pragma once

#include "DemoSupport.h"

namespace embedded::demo {

class SearchIndexBuilder;

// Writes the product catalogue: the company's product, stock and vehicle tables on the
// context's connection, and the ERP's product cards and balances on a second connection in a
// worker thread at the same time (the ERP file is a separate file, so the two loads do not
// wait for each other). With `searchIndex`, a third thread feeds it the products' search texts
// and finishes it (installing it is left to the caller). Every side draws the same
// deterministic sequence of products. Fills ctx.products.
void loadProducts(Context& ctx, SearchIndexBuilder* searchIndex);

// Level-3 category code of a product family: its level-2 code and the family's place in it.
QString categoryCode3(int family);

}  // namespace embedded::demo
