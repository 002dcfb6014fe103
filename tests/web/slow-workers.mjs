// No input of argcalc runs long in a browser, so to catch a worker still
// running, this, run in the page before the page's own script (by a
// driver's init script, or as the text `(${slowWorkers})();`), makes every
// worker take three seconds over a long input, and say when it is ended.
export function slowWorkers() {
  const Real = window.Worker;
  window.workers = [];
  window.Worker = class extends Real {
    constructor(url, options) {
      // The page's own worker, read back from its address.
      const request = new XMLHttpRequest();
      request.open("GET", url, false);
      request.send();
      const slow = `${request.responseText}
        {
          const answer = self.onmessage;
          self.onmessage = (event) => {
            const end = Date.now() + 3000;
            while (event.data.word.length > 1000 && Date.now() < end);
            answer(event);
          };
        }`;
      super(URL.createObjectURL(new Blob([slow], { type: "text/javascript" })), options);
      this.index = window.workers.push("running") - 1;
    }
    terminate() {
      window.workers[this.index] = "ended";
      super.terminate();
    }
  };
}
