// One WebSocket to the browser's DevTools endpoint. Page targets are attached in flat mode, so
// every command and event carries its target's sessionId over this one connection.
import { bounded } from './bounded.mjs';

export class DevToolsConnection {
  static async open(url, ms = 10000) {
    if (typeof WebSocket !== 'function') {
      throw new Error('no global WebSocket: run node with --experimental-websocket (node 20)');
    }
    const socket = new WebSocket(url);
    await bounded(new Promise((resolve, reject) => {
      socket.addEventListener('open', resolve, { once: true });
      socket.addEventListener('error', () => reject(new Error(`cannot connect to ${url}`)), { once: true });
    }), ms, `the DevTools connection to ${url}`);
    return new DevToolsConnection(socket);
  }

  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();  // id -> {resolve, reject, method}
    this.listeners = new Set();  // (method, params, sessionId) => void
    this.closed = false;
    socket.addEventListener('message', (event) => this.receive(JSON.parse(event.data)));
    socket.addEventListener('close', () => {
      this.closed = true;
      for (const { reject, method } of this.pending.values()) reject(new Error(`${method}: connection closed`));
      this.pending.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      if (!call) return;
      this.pending.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message.method, message.params, message.sessionId);
  }

  send(method, params = {}, sessionId = undefined, ms = 30000) {
    if (this.closed) return Promise.reject(new Error(`${method}: connection closed`));
    const id = this.nextId++;
    const reply = new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return bounded(reply, ms, `the answer to ${method}`).finally(() => this.pending.delete(id));
  }

  // Calls `listener(method, params, sessionId)` for every event; returns the unsubscribe function.
  listen(listener) {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  // The first event `method` of `sessionId` whose params pass `accept`.
  waitForEvent(method, sessionId, ms, accept = () => true) {
    let stop;
    const seen = new Promise((resolve) => {
      stop = this.listen((m, params, s) => {
        if (m === method && s === sessionId && accept(params)) resolve(params);
      });
    });
    return bounded(seen, ms, `the event ${method}`).finally(() => stop());
  }

  close() {
    if (!this.closed) this.socket.close();
  }
}
