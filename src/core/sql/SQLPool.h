#pragma once

class QThreadPool;

namespace quon {

// The threads on which drivers do their blocking work (socket reads, file
// steps). Apart from the shared pool, so a slow server never holds back a
// listing, and large enough that connections waiting on the network do not
// wait for each other.
QThreadPool& sqlPool();

} // namespace quon
