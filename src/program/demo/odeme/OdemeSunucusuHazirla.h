#pragma once

namespace app {
class Oturum;
}

namespace demo {

// The demo installation's payment page. When the session runs on the embedded company database
// and the virtual-POS address (SanalPosUrl) is "http://127.0.0.1:PORT/", makes sure something
// answers there: this program listens on the port unless another copy on the same data already
// does. Called at start-up and again before a payment page opens, so that closing the copy that
// served the page hands the port to the next one that needs it. True when the page is served by
// this program or the port is held by another; false when the session has no demo payment page.
bool odemeSunucusunuHazirla(app::Oturum& oturum);

}  // namespace demo
